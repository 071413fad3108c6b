#include "output/RawVideoExport.h"
#include "CreditsRoll.h"
#include "ExpectedRoll.h"
#include "QtPrinters.h"
#include "RecordingPrompter.h"
#include "model/EnumTable.h"

#include <QBuffer>
#include <gtest/gtest.h>

using namespace quillaby;
using namespace quillaby::testing;

namespace {

// A device that takes a given number of bytes, then fails like a full disk.
class FillingDevice : public QIODevice
{
public:
    explicit FillingDevice(qint64 room) : m_room(room) { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *, qint64 length) override
    {
        if (length > m_room) {
            setErrorString(QStringLiteral("No space left on device"));
            return -1;
        }
        m_room -= length;
        return length;
    }

private:
    qint64 m_room;
};

ExportResult exportRaw(CreditsModel &model, QIODevice &out, Prompter &prompter)
{
    Composer composer(model);
    composer.compose(ComposeOptions::view());
    RecordingExportProgress progress;
    RawVideoExport exporter(model, composer, prompter);
    return exporter.run(out, QStringLiteral("roll.raw"), progress);
}

TEST(RawVideoExport, TheAssembledFramesOneAfterTheOther)
{
    const std::pair<VideoFormat, AspectRatio> formats[] = {{VideoFormat::Pal, AspectRatio::SixteenNine},
                                                           {VideoFormat::Ntsc, AspectRatio::FourThree}};
    for (const auto &[format, ratio] : formats) {
        SCOPED_TRACE(::testing::Message() << "format " << numberOf(format) << ", ratio " << numberOf(ratio));
        Pan resting = firstExample;
        resting.pause = 1;
        CreditsModel model = creditsRoll({resting}, format, ratio);
        const ExpectedRoll expected(model);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        RecordingPrompter prompter;

        const ExportResult result = exportRaw(model, buffer, prompter);
        EXPECT_EQ(result.outcome, ExportOutcome::Completed);
        EXPECT_TRUE(prompter.empty());
        const auto frames = static_cast<qsizetype>(expected.positions.size());
        EXPECT_EQ(result.framesAdded, frames);
        const qsizetype frameBytes = expected.frameBytes();
        ASSERT_EQ(buffer.data().size(), frames * frameBytes);
        for (qsizetype i = 0; i < frames; ++i)
            ASSERT_TRUE(buffer.data().mid(i * frameBytes, frameBytes) == expected.frame(static_cast<int>(i)))
                << "frame " << i;
    }
}

TEST(RawVideoExport, AFailedWriteStopsWithAMessage)
{
    CreditsModel model = creditsRoll({firstExample});
    FillingDevice device(qint64{720} * 576 * 3 * 10 + 100);
    RecordingPrompter prompter;
    const ExportResult result = exportRaw(model, device, prompter);
    EXPECT_EQ(result.outcome, ExportOutcome::Failed);
    EXPECT_EQ(result.framesAdded, 10);
    EXPECT_EQ(prompter.texts(),
              std::vector<QString>{QStringLiteral(
                  "The raw video cannot be written to 'roll.raw'.\n(No space left on device)")});
}

} // namespace

/*
 * Checks how a project's delivery settings are stored in its .qby file, through projectFileBytes,
 * readProject and loadProject. projectWithDelivery builds a whole project file with the given
 * delivery bytes placed after the direction element, so the expected files can be compared byte
 * for byte. The tests cover round trips for every format, projects without a delivery, values that
 * fall back to defaults, and a second loaded project not inheriting the first one's delivery.
 */
#include "project/LoadProject.h"
#include "project/ProjectReader.h"
#include "project/ProjectWriter.h"

#include "FileBytes.h"
#include "RecordingPrompter.h"
#include "model/DeliveryChoices.h"
#include "settings/SettingsFile.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace quillaby;
using quillaby::testing::readFileBytes;
using quillaby::testing::RecordingPrompter;
using quillaby::testing::writeFileBytes;

namespace {

// An empty delivery gives a project with no delivery element at all.
QByteArray projectWithDelivery(const QByteArray &delivery)
{
    return "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n<QUILLABY version=\"1\">\n"
           "\t<format>1</format>\n\t<ratio>2</ratio>\n\t<background>2</background>\n"
           "\t<direction>1</direction>\n" +
           delivery +
           "\t<textmodes />\n\t<textfields />\n\t<pictures />\n\t<shapes />\n\t<pancontrols />\n"
           "</QUILLABY>\n";
}

class DeliveryFile : public ::testing::Test
{
protected:
    QString path(const char *name) const { return folder.filePath(QLatin1String(name)); }

    // Writes the bytes to read.qby and reads them into a fresh model. The EXPECTs require the read
    // to succeed with the prompter left empty, so unreadable values must be dropped without
    // prompting.
    CreditsModel read(const QByteArray &bytes) const
    {
        const QString project = path("read.qby");
        EXPECT_TRUE(writeFileBytes(project, bytes));
        CreditsModel model;
        RecordingPrompter prompter;
        EXPECT_EQ(readProject(project, model, prompter), ReadOutcome::Read);
        EXPECT_TRUE(prompter.empty());
        return model;
    }

    QTemporaryDir folder;
};

TEST_F(DeliveryFile, IsOneElementAfterTheSettingsThatReadsBackAndRewritesByteForByte)
{
    CreditsModel model;
    Delivery delivery;
    delivery.size = *videoSizeOfKey(QStringLiteral("3840x2160"));
    delivery.rate = videoRateOfKey(QStringLiteral("23.976"));
    delivery.format = DeliveryFormat::ProRes4444;
    delivery.crf = 23;
    delivery.transparent = true;
    model.settings.delivery = delivery;
    // The children are written in the order size, rate, format, crf, and transparent appears as an
    // empty element only when it is set.
    const QByteArray bytes = projectFileBytes(model, path("show.qby"));
    EXPECT_EQ(bytes, projectWithDelivery("\t<delivery>\n\t\t<size>3840x2160</size>\n\t\t<rate>23.976</rate>\n"
                                         "\t\t<format>prores4444</format>\n\t\t<crf>23</crf>\n"
                                         "\t\t<transparent />\n\t</delivery>\n"));
    const CreditsModel again = read(bytes);
    EXPECT_EQ(again.settings.delivery, delivery);
    // Writing the read-back model again must give identical bytes.
    EXPECT_EQ(projectFileBytes(again, path("show.qby")), bytes);
}

// The newer formats and the film rate are words of the same element: a reader that knows
// only the first formats keeps their size and rate and makes H.264 of them.
TEST_F(DeliveryFile, NewerFormatsAndTheFilmRateReadBackByteForByte)
{
    // The crf is never set here, yet it is written as 18.
    for (const DeliveryFormat format : deliveryFormats()) {
        SCOPED_TRACE(formatKey(format).toStdString());
        CreditsModel model;
        Delivery delivery = withSize(Delivery{}, *videoSizeOfKey(QStringLiteral("1920x1080")));
        delivery.rate = videoRateOfKey(QStringLiteral("24"));
        delivery.format = format;
        model.settings.delivery = delivery;
        const QByteArray bytes = projectFileBytes(model, path("show.qby"));
        EXPECT_EQ(bytes, projectWithDelivery("\t<delivery>\n\t\t<size>1920x1080</size>\n\t\t<rate>24</rate>\n"
                                             "\t\t<format>" +
                                             formatKey(format).toLatin1() +
                                             "</format>\n\t\t<crf>18</crf>\n\t</delivery>\n"));
        const CreditsModel again = read(bytes);
        EXPECT_EQ(again.settings.delivery, delivery);
        EXPECT_EQ(projectFileBytes(again, path("show.qby")), bytes);
    }
    // A rate given as the fraction 24/1 maps to the key "24".
    EXPECT_EQ(videoRateOfKey(QStringLiteral("24/1"))->key, QStringLiteral("24"));

    CreditsModel model;
    // A default Delivery writes size DVD and no rate element. transparent and interlaced follow
    // crf as empty elements.
    Delivery interlaced;
    interlaced.format = DeliveryFormat::ProRes422Hq;
    interlaced.transparent = true;
    interlaced.interlaced = true;
    model.settings.delivery = interlaced;
    const QByteArray bytes = projectFileBytes(model, path("show.qby"));
    EXPECT_EQ(bytes,
              projectWithDelivery("\t<delivery>\n\t\t<size>DVD</size>\n\t\t<format>prores422hq</format>\n"
                                  "\t\t<crf>18</crf>\n\t\t<transparent />\n\t\t<interlaced />\n"
                                  "\t</delivery>\n"));
    EXPECT_EQ(read(bytes).settings.delivery, interlaced);
}

// A project that never chose a delivery has none, and writes none: its file stays as it was.
TEST_F(DeliveryFile, AProjectWithoutOneKeepsItsBytes)
{
    const QByteArray none = projectWithDelivery("");
    const CreditsModel model = read(none);
    // The delivery stays unset, and rewriting leaves the file unchanged.
    EXPECT_FALSE(model.settings.delivery);
    EXPECT_EQ(projectFileBytes(model, path("show.qby")), none);

    const QString demo = QStringLiteral(QUILLABY_SOURCE_DIR "/examples/demo/demo.qby");
    CreditsModel demoModel;
    RecordingPrompter prompter;
    ASSERT_EQ(readProject(demo, demoModel, prompter), ReadOutcome::Read);
    // The demo project must also rewrite to exactly its own bytes.
    EXPECT_EQ(projectFileBytes(demoModel, demo), readFileBytes(demo));
}

// Each value that cannot be read keeps what a project without a delivery has.
TEST_F(DeliveryFile, WhatCannotBeReadKeepsTheDefault)
{
    // Each unreadable value falls back on its own while readable ones are kept. For example, crf
    // 20 survives an unknown size and format, and size 1280x720 survives the unknown rate 48. The
    // check also accepts an upper-case X in the size, maps 30000/1001 to 29.97 and reads png as
    // PngSequence.
    const struct
    {
        const char *what;
        QByteArray element;
        Delivery expected;
    } cases[] = {
        {"empty", "<delivery />", Delivery{}},
        {"an unknown size and format",
         "<delivery><size>8K</size><format>vp9</format><crf>20</crf></delivery>",
         [] {
             Delivery d;
             d.crf = 20;
             return d;
         }()},
        {"a rate for the DVD frame", "<delivery><size>DVD</size><rate>50</rate></delivery>", Delivery{}},
        {"a rate as a fraction, a size in another case",
         "<delivery><size>1920X1080</size><rate>30000/1001</rate><format>png</format></delivery>",
         [] {
             Delivery d;
             d.size = *videoSizeOfKey(QStringLiteral("1920x1080"));
             d.rate = videoRateOfKey(QStringLiteral("29.97"));
             d.format = DeliveryFormat::PngSequence;
             return d;
         }()},
        {"a quality out of range", "<delivery><crf>52</crf></delivery>", Delivery{}},
        {"an unknown rate", "<delivery><size>1280x720</size><rate>48</rate></delivery>",
         [] {
             Delivery d;
             d.size = *videoSizeOfKey(QStringLiteral("1280x720"));
             return d;
         }()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const CreditsModel model = read(projectWithDelivery("\t" + c.element + "\n"));
        // An element that is present sets a delivery even when every value inside it falls back.
        ASSERT_TRUE(model.settings.delivery);
        EXPECT_EQ(*model.settings.delivery, c.expected);
    }
}

TEST_F(DeliveryFile, AProjectOpenedAfterOneWithADeliveryHasNone)
{
    const QString with = path("with.qby");
    const QString without = path("without.qby");
    ASSERT_TRUE(writeFileBytes(with, projectWithDelivery("\t<delivery><size>1280x720</size></delivery>\n")));
    ASSERT_TRUE(writeFileBytes(without, projectWithDelivery("")));
    const NewProjectDefaults defaults = readNewProjectDefaults(SettingsFile(path("Quillaby.ini")));
    RecordingPrompter prompter;
    CreditsModel model;
    // The same model is loaded twice, so loading the file without a delivery must clear the one
    // the first file set.
    ASSERT_TRUE(loadProject(with, model, {defaults, prompter}).loaded);
    EXPECT_TRUE(model.settings.delivery);
    ASSERT_TRUE(loadProject(without, model, {defaults, prompter}).loaded);
    EXPECT_FALSE(model.settings.delivery);
}

} // namespace

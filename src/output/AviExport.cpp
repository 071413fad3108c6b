#include "AviExport.h"

#include "AviClass.h"
#include "AviCommandTexts.h"
#include "TemporaryFrameFile.h"

#include "render/Geometry.h"

namespace quillaby {

namespace {

// Each newly assembled frame is stored in the temporary frame file, and the
// writer reads that file back for every frame, pauses included.
class FrameFileOutput : public FrameOutput
{
public:
    FrameFileOutput(TemporaryFrameFile &frameFile, AviClass &writer, Prompter &prompter)
        : m_frameFile(frameFile), m_writer(writer), m_prompter(prompter)
    {}

    bool addFrame(const QImage &frame, bool assembled) override
    {
        if (assembled) {
            if (const std::optional<QString> reason = m_frameFile.write(frame)) {
                m_prompter.warning(frameFileNotWrittenMessage(m_frameFile.path(), *reason));
                return false;
            }
        }
        return m_writer.AddFrame(m_frameFile.path());
    }

private:
    TemporaryFrameFile &m_frameFile;
    AviClass &m_writer;
    Prompter &m_prompter;
};

// What the status line says of an export that did not complete.
QString endText(const ExportResult &result, const QString &fileName, const QString &reason)
{
    if (result.outcome == ExportOutcome::Cancelled)
        return aviCancelledStatusText(fileName, result.framesAdded);
    if (result.outcome == ExportOutcome::Failed && result.framesAdded > 0)
        return aviFailedStatusText(fileName, reason.isEmpty() ? aviWriteErrorMessage() : reason,
                                   result.framesAdded);
    return {};
}

} // namespace

AviExport::AviExport(const CreditsModel &model, Composer &composer, Prompter &prompter,
                     AviExportOptions options)
    : m_model(model), m_prompter(prompter), m_options(std::move(options)), m_roll(model, composer, prompter)
{}

ExportResult AviExport::run(const QString &fileName, ExportProgress &progress)
{
    ExportResult result;
    {
        TemporaryFrameFile frameFile(m_options.temporaryParent);
        if (const std::optional<QString> failure = frameFile.failure()) {
            m_prompter.warning(noFrameFolderMessage(*failure));
            result.outcome = ExportOutcome::Failed;
            result.texts = initialProgressTexts();
        } else {
            AviClass writer(m_prompter, m_options.segmentLimit);
            writer.OutputSettings(fileName, frameRate(m_model.settings));
            FrameFileOutput output(frameFile, writer, m_prompter);
            result = m_roll.run(output, progress);
            writer.Finalize();
            frameFile.remove();

            if (writer.QueryErrorFlag())
                result.outcome = ExportOutcome::Failed;
            result.framesAdded = writer.frameCount();
            result.framesAssembled = frameFile.writeCount();
            result.endText = endText(result, fileName, writer.failureReason());
        }
    }
    if (result.saved())
        result.statusText = aviSavedStatusText(fileName);
    result.viewComposition = m_roll.recomposeForView();
    return result;
}

QString frameFileNotWrittenMessage(const QString &path, const QString &reason)
{
    return QStringLiteral("The temporary frame file '") + path +
           QStringLiteral("' cannot be written, so the AVI file ends before this frame.\n(") + reason +
           QStringLiteral(")");
}

QString noFrameFolderMessage(const QString &reason)
{
    return QStringLiteral("No folder for the temporary frame file can be made, so no AVI file is made.\n(") +
           reason + QStringLiteral(")");
}

} // namespace quillaby

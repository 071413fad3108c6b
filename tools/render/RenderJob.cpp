/*
 * Runs the command-line render. runRender reads the settings and presets, can list the presets,
 * loads the project into a RenderJob and picks the delivery. It then queues the requested steps in
 * a fixed order: credit import, credit update and duration fit first, then outputs, then save, and
 * it stops at the first failure. RenderJob holds the document, a composer on its model, the latest
 * composition and a motion planner built on first use. Edits recompose and drop the planner;
 * exports replace the composition with the view composition they return. Exit codes are 0 for
 * success, 1 for a failure and 2 for a wrong delivery request.
 */
#include "RenderJob.h"

#include "ProjectInfo.h"
#include "RenderSettings.h"
#include "TerminalProgress.h"

#include "document/Edits.h"
#include "import/CreditsImport.h"
#include "model/DeliveryChoices.h"
#include "motion/PlanningProgress.h"
#include "output/AviExport.h"
#include "output/BmpExport.h"
#include "output/OutlinePdf.h"
#include "output/RawVideoExport.h"
#include "output/VideoGeometry.h"
#include "output/VideoTarget.h"
#include "platform/AtomicFile.h"
#include "project/ProjectWriter.h"
#include "render/Geometry.h"
#include "render/TextFonts.h"
#include "settings/NewProject.h"
#include "settings/SettingsFile.h"
#include "settings/UserPresets.h"

#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <functional>
#include <vector>

namespace quillaby {

namespace {

bool printOut(const QByteArray &bytes)
{
    // Succeeds only when every byte is written and the flush works, so a closed output pipe turns
    // into exit code 1.
    return std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout) ==
               static_cast<std::size_t>(bytes.size()) &&
           std::fflush(stdout) == 0;
}

QByteArray positionLines(const std::vector<std::int32_t> &positions)
{
    QByteArray lines;
    // Six bytes a line is only a reservation guess; longer numbers just grow the array.
    lines.reserve(static_cast<qsizetype>(positions.size()) * 6);
    for (std::int32_t position : positions)
        lines.append(QByteArray::number(position)).append('\n');
    return lines;
}

} // namespace

// The composer is built on the document's model.
RenderJob::RenderJob(Prompter &prompter) : m_prompter(prompter), m_composer(m_document.model()) {}

bool RenderJob::load(const QString &projectPath, SettingsFile &settings)
{
    const NewProjectDefaults defaults = readNewProjectDefaults(settings);
    // The user's new-project defaults go to the loader together with the project path.
    if (!m_document.load(projectPath, defaults, m_prompter).loaded)
        return false;
    // The view composition is needed at once: its model height feeds planning, import, fitting and
    // info.
    m_composition = m_composer.compose(ComposeOptions::view());
    return true;
}

const MotionPlanner &RenderJob::plan()
{
    // The plan is built once and reused by info and positions until composeAgain drops it.
    if (!m_planner) {
        m_planner.emplace(model(), m_prompter);
        m_planner->exportMode = true;
        SilentProgress progress;
        // A roll cut short by a pan control that does not fit keeps the positions before it.
        m_planner->plan(frameRate(model().settings), outputStretch(model().settings),
                        m_composition.modelHeight, progress);
    }
    return *m_planner;
}

bool RenderJob::report(const std::optional<QString> &failure)
{
    if (failure)
        m_prompter.error(*failure);
    // Returns true when there is no failure, so steps can end with return report(...).
    return !failure;
}

bool RenderJob::importCredits(const QString &path, const QString &sheet, std::optional<int> start, int gap)
{
    const std::variant<CreditsFile, TableFailure> read = readCreditsFile(path);
    if (const auto *failure = std::get_if<TableFailure>(&read))
        return report(importNotReadMessage(path, failure->reason));
    const CreditsFile &file = std::get<CreditsFile>(read);
    const CreditsSheet *table = file.sheet(sheet);
    if (!table)
        return report(importNotReadMessage(path, missingSheetReason(sheet, file)));
    ImportOptions options;
    // Columns are guessed from the first row; a sheet with no rows gives an empty header.
    options.columns = guessColumns(table->rows.empty() ? QStringList() : table->rows.front());
    options.gap = gap;
    // Without an explicit start, the start is derived from the current model height and the gap.
    options.start = start.value_or(defaultImportStart(m_composition.modelHeight, gap));
    FontCache fonts;
    const auto plan = planImport(model(), readCreditList(table->rows, options.columns), options, fonts);
    if (const auto *refusal = std::get_if<QString>(&plan))
        return report(*refusal);
    // The edit carries a link to the file, sheet and options, which updateCredits later follows.
    m_document.apply(
        importCreditsEdit(model(), std::get<ImportPlan>(plan), creditsLinkOf(path, sheet, options)));
    composeAgain();
    return true;
}

bool RenderJob::updateCredits()
{
    FontCache fonts;
    const auto planned = updateLinkedCreditsEdit(model(), fonts);
    if (const auto *refusal = std::get_if<QString>(&planned))
        return report(*refusal);
    const CreditsUpdate &update = std::get<CreditsUpdate>(planned);
    const QString file = model().creditsLink->file;
    // When no rows changed, the step succeeds with only a message: no edit, no recomposition.
    if (!update.rows.any()) {
        m_prompter.information(creditsUpToDateText(file));
        return true;
    }
    // The summary is built from the update before the edit is applied.
    const QString summary = creditsUpdateSummary(file, update.rows);
    m_document.apply(update.edit);
    m_prompter.information(summary);
    composeAgain();
    return true;
}

void RenderJob::composeAgain()
{
    // Edits change the model, so the old planner's positions are dropped and rebuilt on the next
    // plan().
    m_planner.reset();
    m_composition = m_composer.compose(ComposeOptions::view());
}

bool RenderJob::chooseDelivery(const RenderOptions &options, const std::vector<DeliveryPreset> &presets)
{
    // The project's own delivery is the starting point, and the options and presets adjust it; a
    // refusal is a usage error, which runRender turns into exit code 2.
    const std::variant<Delivery, QString> chosen = options.deliveryFor(deliveryOf(model().settings), presets);
    if (const auto *refusal = std::get_if<QString>(&chosen)) {
        printWrongUsage(*refusal);
        return false;
    }
    m_delivery = std::get<Delivery>(chosen);
    // Interlacing is checked against the chosen delivery, after the options are applied.
    if (options.interlaced && !offersInterlace(m_delivery, model().settings)) {
        printWrongUsage(
            QStringLiteral("--interlaced needs --size 1920x1080 or DVD at 25 or 29.97 frames a second "
                           "(not at film rate) and h264, prores422, prores422hq or prores4444."));
        return false;
    }
    return true;
}

bool RenderJob::fitDuration(double seconds, FitBy by)
{
    FitRequest request;
    request.targetSeconds = seconds;
    request.by = by;
    // The timing comes from m_delivery, so chooseDelivery must run first, as runRender does.
    request.timing = deliveryTiming(m_delivery, model().settings);
    const auto fitted =
        fitRollToDuration({model(), m_composition.modelHeight, m_composition.contentRows}, request);
    if (const auto *refusal = std::get_if<QString>(&fitted))
        return report(*refusal);
    const FitResult &result = std::get<FitResult>(fitted);
    m_document.apply(fitRollEdit(model(), result));
    composeAgain();
    m_prompter.information(result.summary());
    return true;
}

bool RenderJob::printInfo()
{
    // plan() builds the planner if no earlier step has.
    return printOut(projectInfoJson(model(), m_composition, plan().positionCount(), m_delivery));
}

bool RenderJob::printPositions()
{
    return printOut(positionLines(plan().framePositions()));
}

bool RenderJob::writePanBmp(const QString &path)
{
    const BmpExportResult result = makePanBmp(m_composer, path);
    // The export returns the view composition it used, which becomes the one later steps see.
    m_composition = result.viewComposition;
    return report(result.failure);
}

bool RenderJob::writeFrameBmp(const QString &path, int viewPosition)
{
    const BmpExportResult result = makeFrameBmp(m_composer, model().settings, viewPosition, path);
    m_composition = result.viewComposition;
    return report(result.failure);
}

bool RenderJob::writeOutlinePdf(const QString &path)
{
    // The qualified name calls the free function, not this member of the same name.
    return report(quillaby::writeOutlinePdf(m_composer, path).failure);
}

bool RenderJob::writeAvi(const QString &path)
{
    TerminalProgress progress;
    AviExport exporter(model(), m_composer, m_prompter);
    const ExportResult result = exporter.run(path, progress);
    // finish runs after the export returns, whatever its outcome.
    progress.finish();
    m_composition = result.viewComposition;
    return result.saved();
}

bool RenderJob::writeRawVideo(const QString &target)
{
    // A path of "-" sends the raw video to standard output instead of a file.
    if (target == QStringLiteral("-"))
        return writeRawVideoToStandardOutput();
    bool exportFailed = false;
    // exportFailed tells the export's own failure, already reported, apart from a failure of the
    // atomic write around it.
    const std::optional<QString> failure = writeFileAtomically(target, [&](QIODevice &out) {
        exportFailed = !exportRawVideo(out, target);
        return !exportFailed;
    });
    // A warning, as the export itself gives when a write fails; a failed export has told why already.
    if (failure && !exportFailed)
        m_prompter.warning(rawVideoNotWrittenMessage(target, *failure));
    return !failure;
}

bool RenderJob::writeRawVideoToStandardOutput()
{
    const QString name = QStringLiteral("the standard output");
    QFile out;
    // Standard output is opened by descriptor and unbuffered, so frames are written as they come,
    // with no atomic replacement.
    if (!out.open(fileno(stdout), QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        m_prompter.warning(rawVideoNotWrittenMessage(name, out.errorString()));
        return false;
    }
    return exportRawVideo(out, name);
}

bool RenderJob::exportRawVideo(QIODevice &out, const QString &name)
{
    TerminalProgress progress;
    RawVideoExport exporter(model(), m_composer, m_prompter);
    const ExportResult result = exporter.run(out, name, progress);
    progress.finish();
    m_composition = result.viewComposition;
    // Only a completed export counts as success.
    return result.outcome == ExportOutcome::Completed;
}

bool RenderJob::writeVideo(const QString &name)
{
    // A picture sequence gets a file pattern built from the given name and the project file's base
    // name; other formats use the name as given.
    const QString target =
        isPictureSequence(m_delivery.format)
            ? sequencePattern(name, QFileInfo(m_document.path()).completeBaseName(), m_delivery.format)
            : name;
    TerminalProgress progress;
    VideoExport exporter(model(), m_composer, m_prompter, m_delivery);
    const ExportResult result = exporter.run(target, progress);
    progress.finish();
    m_composition = result.viewComposition;
    return result.saved();
}

bool RenderJob::saveProject(const QString &path)
{
    const std::optional<QString> reason = m_document.save(path);
    // A failure reason is wrapped in the project-not-saved message before it is reported.
    return report(reason ? std::optional(projectNotSavedMessage(path, *reason)) : std::nullopt);
}

int runRender(const RenderOptions &options, Prompter &prompter)
{
    std::optional<SettingsFile> settings = renderSettings(options.settingsPath, prompter);
    // A missing settings file has already been reported by renderSettings.
    if (!settings)
        return 1;
    const std::vector<DeliveryPreset> presets = allPresets(UserPresets(*settings).read());
    if (options.listPresets) {
        QString lines;
        for (const DeliveryPreset &preset : presets)
            lines += presetListLine(preset) + QLatin1Char('\n');
        if (!printOut(lines.toUtf8()))
            return 1;
        // Listing the presets with no project is a complete run.
        if (options.projectPath.isEmpty())
            return 0;
    }
    RenderJob job(prompter);
    if (!job.load(options.projectPath, *settings))
        return 1;
    if (!job.chooseDelivery(options, presets))
        return 2;

    // The lambdas capture job and options by reference; both outlive the loop below. The push
    // order fixes the run order: edits first so every output sees them, and the save last so it
    // stores them.
    std::vector<std::function<bool()>> outputs;
    if (!options.importFile.isEmpty())
        outputs.emplace_back([&] {
            return job.importCredits(options.importFile, options.importSheet, options.importStart,
                                     options.importGap);
        });
    if (options.updateCredits)
        outputs.emplace_back([&] { return job.updateCredits(); });
    if (options.fitDuration)
        outputs.emplace_back([&] { return job.fitDuration(*options.fitDuration, options.fitBy); });
    if (options.info)
        outputs.emplace_back([&] { return job.printInfo(); });
    if (options.positions)
        outputs.emplace_back([&] { return job.printPositions(); });
    if (!options.panBmp.isEmpty())
        outputs.emplace_back([&] { return job.writePanBmp(options.panBmp); });
    if (!options.frameBmp.isEmpty())
        outputs.emplace_back([&] { return job.writeFrameBmp(options.frameBmp, options.position); });
    if (!options.outlinePdf.isEmpty())
        outputs.emplace_back([&] { return job.writeOutlinePdf(options.outlinePdf); });
    if (!options.avi.isEmpty())
        outputs.emplace_back([&] { return job.writeAvi(options.avi); });
    if (!options.rawVideo.isEmpty())
        outputs.emplace_back([&] { return job.writeRawVideo(options.rawVideo); });
    if (!options.video.isEmpty())
        outputs.emplace_back([&] { return job.writeVideo(options.video); });
    if (!options.save.isEmpty())
        outputs.emplace_back([&] { return job.saveProject(options.save); });

    for (const auto &output : outputs) {
        // The first failing step ends the run with exit code 1, and later steps do not run.
        if (!output())
            return 1;
    }
    return 0;
}

} // namespace quillaby

#include "RenderJob.h"

#include "ProjectInfo.h"
#include "RenderSettings.h"
#include "TerminalProgress.h"

#include "document/FitRollEdit.h"
#include "import/CreditsImport.h"
#include "model/DeliveryChoices.h"
#include "motion/PlanningProgress.h"
#include "output/AviExport.h"
#include "output/BmpExport.h"
#include "output/OutlinePdf.h"
#include "output/RawVideoExport.h"
#include "output/VideoGeometry.h"
#include "output/VideoTarget.h"
#include "project/LoadProject.h"
#include "project/ProjectWriter.h"
#include "render/Geometry.h"
#include "render/TextFonts.h"
#include "settings/SettingsFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cstdio>
#include <functional>
#include <vector>

namespace quillaby {

namespace {

bool printOut(const QByteArray &bytes)
{
    return std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout) ==
               static_cast<std::size_t>(bytes.size()) &&
           std::fflush(stdout) == 0;
}

QByteArray positionLines(const std::vector<std::int32_t> &positions)
{
    QByteArray lines;
    lines.reserve(static_cast<qsizetype>(positions.size()) * 6);
    for (std::int32_t position : positions)
        lines.append(QByteArray::number(position)).append('\n');
    return lines;
}

} // namespace

RenderJob::RenderJob(Prompter &prompter) : m_prompter(prompter), m_composer(m_model) {}

bool RenderJob::load(const QString &projectPath, SettingsFile &settings)
{
    const NewProjectDefaults defaults = readNewProjectDefaults(settings);
    const LoadResult result = loadProject(projectPath, m_model, {defaults, m_prompter});
    if (!result.loaded)
        return false;
    m_projectPath = projectPath;
    m_composition = m_composer.compose(ComposeOptions::view());
    return true;
}

const MotionPlanner &RenderJob::plan()
{
    if (!m_planner) {
        m_planner.emplace(m_model, m_prompter);
        m_planner->exportMode = true;
        SilentProgress progress;
        // A roll cut short by a pan control that does not fit keeps the positions before it.
        m_planner->plan(frameRate(m_model.settings), outputStretch(m_model.settings),
                        m_composition.modelHeight, progress);
    }
    return *m_planner;
}

bool RenderJob::report(const std::optional<QString> &failure)
{
    if (failure)
        m_prompter.error(*failure);
    return !failure;
}

bool RenderJob::importCredits(const QString &path, std::optional<int> start, int gap)
{
    const std::variant<CsvTable, CsvFailure> read = readCsvFile(path);
    if (const auto *failure = std::get_if<CsvFailure>(&read))
        return report(importNotReadMessage(path, failure->reason));
    const CsvTable &table = std::get<CsvTable>(read);
    ImportOptions options;
    options.columns = guessColumns(table.rows.empty() ? QStringList() : table.rows.front());
    options.gap = gap;
    options.start = start.value_or(defaultImportStart(m_composition.modelHeight, gap));
    FontCache fonts;
    const auto plan = planImport(m_model, readCreditList(table, options.columns), options, fonts);
    if (const auto *refusal = std::get_if<QString>(&plan))
        return report(*refusal);
    applyImport(m_model, std::get<ImportPlan>(plan));
    m_planner.reset();
    m_composition = m_composer.compose(ComposeOptions::view());
    return true;
}

bool RenderJob::chooseDelivery(const RenderOptions &options)
{
    const std::variant<Delivery, QString> chosen = options.deliveryFor(deliveryOf(m_model.settings));
    if (const auto *refusal = std::get_if<QString>(&chosen))
        return report(*refusal);
    m_delivery = std::get<Delivery>(chosen);
    return true;
}

bool RenderJob::fitDuration(double seconds, FitBy by)
{
    FitRequest request;
    request.targetSeconds = seconds;
    request.by = by;
    request.timing = deliveryTiming(m_delivery, m_model.settings);
    const auto fitted = fitRollEdit({m_model, m_composition.modelHeight, m_composition.contentRows}, request);
    if (const auto *refusal = std::get_if<QString>(&fitted))
        return report(*refusal);
    const FitEdit &edit = std::get<FitEdit>(fitted);
    for (const EntityChange &change : edit.changes)
        writeRecord(m_model, change.kind, change.slot, change.after);
    m_planner.reset();
    m_composition = m_composer.compose(ComposeOptions::view());
    m_prompter.information(edit.result.summary());
    return true;
}

bool RenderJob::printInfo()
{
    return printOut(projectInfoJson(m_model, m_composition, plan().positionCount(), m_delivery));
}

bool RenderJob::printPositions()
{
    return printOut(positionLines(plan().framePositions()));
}

bool RenderJob::writePanBmp(const QString &path)
{
    const BmpExportResult result = makePanBmp(m_composer, path);
    m_composition = result.viewComposition;
    return report(result.failure);
}

bool RenderJob::writeFrameBmp(const QString &path, int viewPosition)
{
    const BmpExportResult result = makeFrameBmp(m_composer, m_model.settings, viewPosition, path);
    m_composition = result.viewComposition;
    return report(result.failure);
}

bool RenderJob::writeOutlinePdf(const QString &path)
{
    return report(quillaby::writeOutlinePdf(m_composer, path).failure);
}

bool RenderJob::writeAvi(const QString &path)
{
    TerminalProgress progress;
    AviExport exporter(m_model, m_composer, m_prompter);
    const AviExportResult result = exporter.run(path, progress);
    progress.finish();
    m_composition = result.viewComposition;
    return result.saved();
}

bool RenderJob::writeRawVideo(const QString &target)
{
    const bool toStdout = target == QStringLiteral("-");
    const QString name = toStdout ? QStringLiteral("the standard output") : target;
    QFile standardOutput;
    QSaveFile file(target);
    QFileDevice &out = toStdout ? static_cast<QFileDevice &>(standardOutput) : file;
    const bool opened =
        toStdout ? standardOutput.open(fileno(stdout), QIODevice::WriteOnly | QIODevice::Unbuffered)
                 : file.open(QIODevice::WriteOnly);
    // Warnings, as the export itself gives when a write fails.
    if (!opened) {
        m_prompter.warning(rawVideoNotWrittenMessage(name, out.errorString()));
        return false;
    }

    TerminalProgress progress;
    RawVideoExport exporter(m_model, m_composer, m_prompter);
    const RawVideoResult result = exporter.run(out, name, progress);
    progress.finish();
    m_composition = result.viewComposition;
    if (result.outcome != ExportOutcome::Completed) {
        if (!toStdout)
            file.cancelWriting();
        return false;
    }
    if (!toStdout && !file.commit()) {
        m_prompter.warning(rawVideoNotWrittenMessage(name, file.errorString()));
        return false;
    }
    return true;
}

bool RenderJob::writeVideo(const QString &name)
{
    const QString target = m_delivery.codec == VideoCodec::PngSequence
                               ? pngSequencePattern(name, QFileInfo(m_projectPath).completeBaseName())
                               : name;
    TerminalProgress progress;
    VideoExport exporter(m_model, m_composer, m_prompter, m_delivery);
    const VideoExportResult result = exporter.run(target, progress);
    progress.finish();
    m_composition = result.viewComposition;
    return result.saved();
}

bool RenderJob::saveProject(const QString &path)
{
    const std::optional<QString> reason = writeProject(m_model, path);
    return report(reason ? std::optional(projectNotSavedMessage(path, *reason)) : std::nullopt);
}

int runRender(const RenderOptions &options, Prompter &prompter)
{
    std::optional<SettingsFile> settings = renderSettings(options.settingsPath, prompter);
    if (!settings)
        return 1;
    RenderJob job(prompter);
    if (!job.load(options.projectPath, *settings))
        return 1;
    if (!job.chooseDelivery(options))
        return 2;

    std::vector<std::function<bool()>> outputs;
    if (!options.importFile.isEmpty())
        outputs.emplace_back(
            [&] { return job.importCredits(options.importFile, options.importStart, options.importGap); });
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
        if (!output())
            return 1;
    }
    return 0;
}

} // namespace quillaby

#pragma once

#include "RenderOptions.h"

#include "document/ProjectDocument.h"
#include "model/Prompter.h"
#include "motion/MotionPlanner.h"
#include "output/VideoExport.h"
#include "render/Composer.h"
#include "settings/SettingsFile.h"

#include <QIODevice>
#include <optional>

namespace quillaby {

// One project loaded for the renderer, and the outputs made from it. Each
// output reports its failure to the prompter and returns false. The project
// is a document, as in the window: an import or a fit is the same step there.
class RenderJob
{
public:
    explicit RenderJob(Prompter &prompter);

    // Loads the project as the desktop program does, with the new-project
    // defaults of the settings, and composes it for the view.
    bool load(const QString &projectPath, SettingsFile &settings);

    // Adds the credits of a workbook's sheet (empty: the first), a CSV or a TSV file
    // (importCreditsEdit) and composes again.
    bool importCredits(const QString &path, const QString &sheet, std::optional<int> start, int gap);
    // Reads the linked credits list again and replaces the linked credits
    // (updateCreditsEdit); tells what changed.
    bool updateCredits();
    // The project's delivery as this run changes it (RenderOptions::deliveryFor); false
    // after the message when the change has no meaning.
    bool chooseDelivery(const RenderOptions &options, const std::vector<DeliveryPreset> &presets);
    // Makes the roll last the target at the delivery (fitRollEdit), composes again and
    // tells the duration reached.
    bool fitDuration(double seconds, FitBy by);
    // The pan controls' rows per frame are counted at the delivery.
    bool printInfo();
    // The positions of the AVI's roll, in model rows.
    bool printPositions();
    bool writePanBmp(const QString &path);
    bool writeFrameBmp(const QString &path, int viewPosition);
    bool writeOutlinePdf(const QString &path);
    bool writeAvi(const QString &path);
    // "-" writes to the standard output.
    bool writeRawVideo(const QString &target);
    // name: as --video takes it (VideoTarget.h); made as the delivery says.
    bool writeVideo(const QString &name);
    bool saveProject(const QString &path);

private:
    // The AVI's plan, made once on first use from the view's composition.
    const MotionPlanner &plan();
    bool report(const std::optional<QString> &failure);
    // The view's composition after the model changed; the export plan is made again when needed.
    void composeAgain();
    bool writeRawVideoToStandardOutput();
    // The raw frames to the open device; false when the export did not complete.
    bool exportRawVideo(QIODevice &out, const QString &name);

    const CreditsModel &model() const { return m_document.model(); }

    Prompter &m_prompter;
    ProjectDocument m_document;
    Composer m_composer;
    CompositionResult m_composition;
    std::optional<MotionPlanner> m_planner;
    Delivery m_delivery;
};

// Loads the project and makes the outputs in the order of RenderOptions; the
// first failure ends the run. Returns the exit status: 0 done, 1 failed.
int runRender(const RenderOptions &options, Prompter &prompter);

} // namespace quillaby

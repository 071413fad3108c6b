#pragma once

#include "ExportProgressWindow.h"
#include "OutputWindow.h"

namespace quillaby {

// Runs an export with its progress window: the main window takes no input and
// keeps its view position while the export runs, and shows the export's status
// text when the file was stored, or what became of the file after a cancel or a
// failure. current points at the progress window meanwhile.
template <typename Exporter>
void runWithProgress(OutputWindow &window, Exporter &exporter, ExportProgressWindow &progress,
                     ExportProgressWindow *&current, const QString &target)
{
    current = &progress;
    window.outputStarts();
    const int viewPosition = window.scrollPosition();
    window.setTakesInput(false);
    progress.start();
    const auto result = exporter.run(target, progress);

    window.setTakesInput(true);
    window.outputFinished(result.viewComposition);
    window.setScrollPosition(viewPosition);
    progress.finish();
    current = nullptr;
    if (result.saved())
        window.showStatus(result.statusText);
    else if (!result.endText.isEmpty())
        window.showStatus(result.endText);
}

} // namespace quillaby

#pragma once

#include "model/Prompter.h"

#include <QString>

namespace quillaby {

// The parts of "Make AV&I..." that the window shows before and after the
// export itself (AviExport), in the order the command meets them.

// Shown (warning icon) when the pan-control list is empty; the command stops.
// "At least one pan control needs to be specified before an AVI-file can be made."
QString noPanControlMessage();

// The save dialog and the name written are those of FileKind::Avi.

// The progress window: caption "Make AVI", the file name after its last
// folder separator, and the fixed output format "Microsoft Video 1".
QString aviProgressCaption();
QString aviProgressFileName(const QString &fileName);
QString aviOutputFormatText();
// Asked (question icon, Yes and No) when the progress window is closed by its
// close box: "Do you want to cancel the making of the AVI-file ?"
Question cancelAviQuestion();

// The status line after a completed export:
// "   The AVI file '<name>' is successfully saved."
QString aviSavedStatusText(const QString &fileName);
// The status line after a cancel: the file is kept with the frames made before it.
QString aviCancelledStatusText(const QString &fileName, int frames);
// The status line after a failure: the reason, and the frames the file holds.
QString aviFailedStatusText(const QString &fileName, const QString &reason, int frames);

} // namespace quillaby

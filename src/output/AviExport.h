#pragma once

#include "ExportProgress.h"
#include "RollExport.h"

#include "model/CreditsModel.h"
#include "model/Prompter.h"
#include "platform/AviWriter.h"
#include "render/Composer.h"

#include <QString>

namespace quillaby {

struct AviExportOptions
{
    // The size at which the AVI file goes on in a further RIFF segment.
    qint64 segmentLimit = AviWriter::DefaultSegmentLimit;
    // Where the private folder of the temporary frame file is made; empty for
    // the system's folder for temporary files.
    QString temporaryParent;
};

// The core of "Make AV&I..." once the file is chosen (the window has checked
// that there is a pan control, asked about unsaved changes, chosen the name
// with aviFileName and deleted a file it may replace): plans the roll, composes
// the model with the output stretch, and writes one frame per planned position
// into the AVI file through the temporary frame file and AviClass. Messages go
// to the prompter as they arise ("There was an error writing the file.", ...);
// the file written up to a failure or a cancel is closed properly and stays.
// The temporary frame file and its folder are gone when run returns. In the
// result, framesAdded counts the frames in the file and framesAssembled the
// frames stored in the temporary frame file.
class AviExport
{
public:
    AviExport(const CreditsModel &model, Composer &composer, Prompter &prompter,
              AviExportOptions options = {});

    ExportResult run(const QString &fileName, ExportProgress &progress);

    // The progress window's Cancel (and its closing): stop after the frame being added.
    void cancel() { m_roll.cancel(); }

private:
    const CreditsModel &m_model;
    Prompter &m_prompter;
    AviExportOptions m_options;
    RollExport m_roll;
};

// "The temporary frame file '<path>' cannot be written, so the AVI file ends
// before this frame." and the reason on a line of its own.
QString frameFileNotWrittenMessage(const QString &path, const QString &reason);
// The folder for the temporary frame file cannot be made: nothing is written.
QString noFrameFolderMessage(const QString &reason);

} // namespace quillaby

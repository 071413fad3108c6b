#pragma once

#include "ExportProgress.h"
#include "RollExport.h"

#include "model/CreditsModel.h"
#include "model/Prompter.h"
#include "render/Composer.h"

#include <QIODevice>
#include <QString>

namespace quillaby {

// The frames of the AVI export, uncompressed, for other encoders: the same
// planned positions and the same assembly, each frame written as raw bgr24
// video (720 × frameHeight pixels; blue, green, red bytes; top row first),
// one frame after the other, with nothing before, between or after them.
class RawVideoExport
{
public:
    RawVideoExport(const CreditsModel &model, Composer &composer, Prompter &prompter);

    // Writes to `out`, which is open for writing; `name` names it in the
    // message when a write fails.
    ExportResult run(QIODevice &out, const QString &name, ExportProgress &progress);

    void cancel() { m_roll.cancel(); }

private:
    Prompter &m_prompter;
    RollExport m_roll;
};

// "The raw video cannot be written to '<name>'." and the reason on a line of its own.
QString rawVideoNotWrittenMessage(const QString &name, const QString &reason);

} // namespace quillaby

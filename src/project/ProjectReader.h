#pragma once

#include "model/CreditsModel.h"
#include "model/Prompter.h"

#include <QString>

namespace quillaby {

enum class ReadOutcome
{
    Read,
    NotValid,           // not a readable Quillaby project file
    UnsupportedVersion, // a version other than 1
    UnknownTextMode,    // a text field names a text mode the file does not define
    OutOfMemory         // a value too large for the memory left; told as NotValid
};

// Reads a project file into a model that the caller has just emptied (the
// load procedure starts a new project first). The settings are chosen as in
// the Settings menu; every entity goes into slots 1 upward in the order of
// the file, as many as the tables hold. A single value that is missing or
// cannot be used leaves its field at the default and reading goes on; only
// the failures of ReadOutcome end it, each with its message. After
// UnknownTextMode and OutOfMemory the tables are empty again. Picture files are decoded as
// their elements are read; one that cannot be read is reported and the
// picture stays without an image.
ReadOutcome readProject(const QString &path, CreditsModel &model, Prompter &prompter);

} // namespace quillaby

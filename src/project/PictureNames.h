#pragma once

#include <QString>

namespace quillaby {

// Picture file names in project files. A project file separates folders with
// "\" so that it can move between systems; here paths use "/". A picture
// next to the project or below its folder is stored relative to the
// project file's folder, so the pictures are found again after the folder
// is moved as a whole.
//
// Folder and file names compare with regard to letter case, as the file
// system here does. A "\" inside a file or folder name cannot be told apart
// from a separator.

// A path in the stored form: "/" becomes "\".
QString toStoredSeparators(const QString &path);
// A stored name as a path here: "\" becomes "/".
QString fromStoredSeparators(const QString &name);

// The name stored for the picture file of a project file at projectPath:
// "..\" for each folder to go up from the project's folder, then the rest of
// the picture's path; the picture's path unchanged when the two share no
// beginning at all, or when that name would not read back as the same path.
QString storedPictureName(const QString &projectPath, const QString &picturePath);

// The full path of a stored picture name read from the project file at
// projectPath. Names that start with "\" or with a drive ("C:") are taken as
// they are; others count from the project file's folder, each leading ".."
// going one folder up. Empty when the ".." lead above the top folder.
// Stored names may use "/" as well as "\".
QString picturePathFromStored(const QString &projectPath, const QString &storedName);

} // namespace quillaby

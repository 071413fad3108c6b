#pragma once

#include <QString>

namespace quillaby::buttonNames {

// The object names of the buttons that carry a number instead of a name of
// their own. The window sets them and the tests find the buttons by them.

// The Text fields tab's "...": the multi-row text editor.
inline const QString textRows = QStringLiteral("Command1");
// The Pictures tab's "...": the picture file.
inline const QString pictureFile = QStringLiteral("Command2");
// The Text modes tab's "change font characteristics...".
inline const QString font = QStringLiteral("Command3");
// The Pan controls tab's start and end of the simulation.
inline const QString simulation = QStringLiteral("Command5");
// "set by mouse" on the Text modes, Text fields, Pictures and Shapes tabs.
inline const QString placeTextMode = QStringLiteral("Command6");
inline const QString placeTextField = QStringLiteral("Command7");
inline const QString placePicture = QStringLiteral("Command8");
inline const QString placeShape = QStringLiteral("Command9");
// The Pan controls tab's "refresh" of the speed hint.
inline const QString panSpeedRefresh = QStringLiteral("Command10");
// The export progress window's Cancel.
inline const QString progressCancel = QStringLiteral("Command1");
// The printer choice's OK and Cancel.
inline const QString printerOk = QStringLiteral("Command1");
inline const QString printerCancel = QStringLiteral("Command2");
// The vertical offset tool's "check all" and "ucheck all".
inline const QString offsetCheckAll = QStringLiteral("Command1_0");
inline const QString offsetUncheckAll = QStringLiteral("Command1_1");

} // namespace quillaby::buttonNames

#pragma once

#include "model/EnumTable.h"
#include "model/Records.h"

#include <QString>
#include <optional>

namespace quillaby {

// The values the editor's boxes start with in a new project, as read from
// the settings file. Numbers for text boxes are absolute values; the editor
// shows them in the number form of the pan values (panValueText). An option
// or list value that is none leaves that option group or list as it was
// (a negative number or one that no entry has).
struct EditorDefaults
{
    // Text modes tab
    double linespace = 1;
    QString font = QStringLiteral("Times New Roman");
    double size = 14;
    bool bold = true;
    bool italic = false;
    bool strikethru = false;
    bool underline = false;
    Colour color = 65535;
    std::optional<int> alignment = numberOf(Alignment::Center); // option index 0..3
    std::optional<int> layer = numberOf(Layer::Middle);         // option index 0..2

    // Pictures tab
    std::optional<int> piclayer = numberOf(Layer::Middle);

    // Shapes tab: type, border style and fill style are entry values of their lists
    std::optional<int> shapelayer = numberOf(Layer::Middle);
    std::optional<int> type = numberOf(ShapeType::Rectangle);
    int drawmode = numberOf(DrawMode::CopyPen); // always "13 - Copy Pen (def)"
    std::optional<int> borderstyle = 0;
    double borderwidth = 1;
    double borderrounding = 10;
    Colour bordercolor = 0;
    std::optional<int> fillstyle = 0;
    Colour fillcolor = 16776960;

    // Pan controls tab
    double panpause = 0;
    double panacc = 1;
    double panvel = 100;
    double pandec = 1;

    bool operator==(const EditorDefaults &) const = default;
};

} // namespace quillaby

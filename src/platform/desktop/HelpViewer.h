#pragma once

namespace quillaby {

// The help topics that commands open by number.
namespace helpTopics {
inline constexpr int gettingStarted = 1320;
inline constexpr int textModes = 2100;
inline constexpr int textFields = 2200;
inline constexpr int pictures = 2300;
inline constexpr int cropTool = 2310;
inline constexpr int transparentColorTool = 2320;
inline constexpr int shapes = 2400;
inline constexpr int panControls = 2500;
inline constexpr int verticalOffsetTool = 490;
} // namespace helpTopics

// Opens the program's help: its contents, its search or a topic by number.
class HelpViewer
{
public:
    virtual ~HelpViewer() = default;

    virtual void showContents() = 0;
    virtual void showSearch() = 0;
    virtual void showTopic(int topic) = 0;
};

} // namespace quillaby

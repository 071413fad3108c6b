/*
 * Maps context-help topic numbers to pages of the guide through one fixed table, which is searched
 * from front to back.
 */
#include "HelpTopics.h"

#include "platform/desktop/HelpViewer.h"

#include <algorithm>
#include <array>

namespace quillaby {

namespace {

// A lookup takes the first entry that matches, so a topic listed twice would always open its first
// page; a number not in the table opens the contents.
constexpr std::array topicPages{
    HelpTopicPage{helpTopics::gettingStarted, "getting-started.html"},
    HelpTopicPage{helpTopics::textModes, "text-modes.html"},
    HelpTopicPage{helpTopics::textFields, "text-fields.html"},
    HelpTopicPage{helpTopics::pictures, "pictures.html"},
    HelpTopicPage{helpTopics::cropTool, "crop-tool.html"},
    HelpTopicPage{helpTopics::transparentColorTool, "transparent-color.html"},
    HelpTopicPage{helpTopics::shapes, "shapes.html"},
    HelpTopicPage{helpTopics::panControls, "pan-controls.html"},
    HelpTopicPage{helpTopics::verticalOffsetTool, "vertical-offset.html"},
};

} // namespace

std::span<const HelpTopicPage> helpTopicPages()
{
    return topicPages;
}

QString helpPageOfTopic(int topic)
{
    const auto found = std::find_if(topicPages.begin(), topicPages.end(),
                                    [topic](const HelpTopicPage &entry) { return entry.topic == topic; });
    // For example, a topic number the table lacks finds no entry and yields index.html, so F1
    // still opens the guide.
    return found == topicPages.end() ? helpContentsPage() : QString::fromLatin1(found->page);
}

QString helpContentsPage()
{
    return QStringLiteral("index.html");
}

} // namespace quillaby

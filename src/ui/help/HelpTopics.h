#pragma once

#include <QString>
#include <span>

namespace quillaby {

// Where the help topics lie in the user guide.
struct HelpTopicPage
{
    int topic;
    const char *page;
};

// Every topic number with its page, in one table.
std::span<const HelpTopicPage> helpTopicPages();

// The page of a topic number; the contents page for a number the guide does not know.
QString helpPageOfTopic(int topic);

// The guide's first page, which the contents open on.
QString helpContentsPage();

} // namespace quillaby

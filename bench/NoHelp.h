#pragma once

#include "platform/desktop/HelpViewer.h"

namespace quillaby {

// Help that shows nothing, for the window measured without a help window.
class NoHelp : public HelpViewer
{
public:
    void showContents() override {}
    void showSearch() override {}
    void showTopic(int) override {}
};

} // namespace quillaby

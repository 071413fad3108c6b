#pragma once

#include "model/Records.h"

#include <QString>
#include <optional>

namespace quillaby {

// The boxes of the Text fields tab.
struct TextFieldBoxes
{
    QString v;
    QString text;
    int textMode = -1; // the slot the selected text-mode entry carries, -1 when none is selected
    bool hide = false;
};

TextFieldBoxes textFieldBoxes(const TextField &field);

// The message of the first check that the boxes fail; nothing when the text field can be stored.
std::optional<QString> textFieldRefusal(const TextFieldBoxes &boxes);

TextField textFieldRecord(const TextFieldBoxes &boxes);

} // namespace quillaby

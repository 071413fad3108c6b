#pragma once

#include "EditorTab.h"
#include "document/TextModeBoxes.h"

#include <array>

namespace quillaby {

class ColourLabel;

// The Text modes tab: identifier, margins, line spacing, font and size (from
// the font dialog), styles, colour, alignment and layer. A text mode's id
// shows in the rows of its text fields and in their text-mode choice, which
// follow the project's list of text modes.
class TextModeTab : public EditorTab
{
    Q_OBJECT

public:
    explicit TextModeTab(EditorContext &context);
    ~TextModeTab() override;

    void applyDefaults(const EditorDefaults &defaults) override;

protected:
    void showEntity(int slot) override;
    void prepareNewEntity() override;
    std::optional<QString> refusal() const override;
    EntityRecord recordToStore() override;
    std::optional<QString> deleteRefusal() const override;
    std::optional<int> viewTarget() const override;

private:
    TextModeBoxes boxes() const;
    TextModeBoxes stored() const;
    std::array<bool, 4> styleTicks() const;
    void setStyleTicks(const std::array<bool, 4> &ticks);
    void chooseFont();

    QLineEdit *m_identifier;
    QLineEdit *m_h;
    QLineEdit *m_h2;
    QLineEdit *m_linespace;
    QLineEdit *m_font;
    QLineEdit *m_size;
    std::array<QCheckBox *, 4> m_style{};
    ColourLabel *m_color;
    QButtonGroup *m_alignment = nullptr;
    QButtonGroup *m_layer = nullptr;
};

} // namespace quillaby

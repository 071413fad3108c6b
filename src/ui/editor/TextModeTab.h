#pragma once

#include "EditorTab.h"
#include "TextModeBoxes.h"

#include <array>

namespace quillaby {

class ColourLabel;
class TextFieldTab;

// The Text modes tab: identifier, margins, line spacing, font and size (from
// the font dialog), styles, colour, alignment and layer. A text mode's id
// shows in the rows of its text fields and in their text-mode choice, so the
// tab keeps those in step.
class TextModeTab : public EditorTab
{
    Q_OBJECT

public:
    TextModeTab(EditorContext &context, TextFieldTab &textFields);
    ~TextModeTab() override;

    void rebuildList() override;
    void applyDefaults(const EditorDefaults &defaults) override;

protected:
    void showEntity(int slot) override;
    void prepareNewEntity() override;
    std::optional<QString> refusal() const override;
    void beforeRowChanges(int slot) override;
    EntityRecord recordToStore() override;
    void rowRemoved(int slot) override;
    void rowAdded(int slot) override;
    std::optional<QString> deleteRefusal() const override;
    std::optional<int> viewTarget() const override;

private:
    TextModeBoxes boxes() const;
    TextModeBoxes stored() const;
    std::array<bool, 4> styleTicks() const;
    void setStyleTicks(const std::array<bool, 4> &ticks);
    void chooseFont();
    void renameInTextFieldRows();

    TextFieldTab &m_textFields;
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

    // Kept between a change of a text mode and the adding of its new row.
    int m_choiceSlotBeforeApply = -1;
    std::optional<QString> m_idBeforeApply; // none for a new text mode
};

} // namespace quillaby

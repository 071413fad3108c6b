#pragma once

#include "EditorTab.h"
#include "TextFieldBoxes.h"

class QComboBox;

namespace quillaby {

class RowsEditor;

// The Text fields tab: V, the text-mode choice, the text with its multi-row
// editor, and Hide.
class TextFieldTab : public EditorTab
{
    Q_OBJECT

public:
    explicit TextFieldTab(EditorContext &context);
    ~TextFieldTab() override;

    // cbxTextmodes: one entry per text mode, its id with its slot, sorted by id.
    QComboBox *textModeChoice() const { return m_textModes; }
    RowsEditor *rowsEditor() const { return m_rowsEditor; }

protected:
    void showEntity(int slot) override;
    void prepareNewEntity() override;
    std::optional<QString> refusal() const override;
    EntityRecord recordToStore() override;

private:
    TextFieldBoxes boxes() const;
    TextFieldBoxes stored() const;
    void editRows();

    QLineEdit *m_v;
    QComboBox *m_textModes;
    QLineEdit *m_text;
    QCheckBox *m_hide;
    RowsEditor *m_rowsEditor;
};

} // namespace quillaby

#pragma once

#include "EditorTab.h"
#include "document/TextFieldBoxes.h"

class QComboBox;

namespace quillaby {

class RowsEditor;

// The Text fields tab: V, the text-mode choice (on the project's list of text
// modes), the text with its multi-row editor, and Hide.
class TextFieldTab : public EditorTab
{
    Q_OBJECT

public:
    explicit TextFieldTab(EditorContext &context);
    ~TextFieldTab() override;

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
    // The rows show the ids of their text modes: they are built again, the
    // selected row selected again without touching the boxes.
    void textModeRenamed();

    QLineEdit *m_v;
    QComboBox *m_textModes;
    QLineEdit *m_text;
    QCheckBox *m_hide;
    RowsEditor *m_rowsEditor;
};

} // namespace quillaby

#pragma once

#include <QDialog>

class QPlainTextEdit;

namespace quillaby {

// The multi-row text editor of the Text fields tab (" Quillaby - Editing
// text"): each "|" of a text field's text is a row of the box. Apply closes
// it as updated; Cancel and Escape close it unchanged. It is hidden, not
// destroyed, when closed, and keeps its updated flag until the next setText.
class RowsEditor : public QDialog
{
    Q_OBJECT

public:
    static inline const QString caption = QStringLiteral(" Quillaby - Editing text");

    explicit RowsEditor(QWidget *parent = nullptr);

    // Shows the text with a row for every "|" and clears the updated flag.
    void setText(const QString &text);
    // True when the editor was closed with Apply since the last setText.
    bool isUpdated() const { return m_updated; }
    // The rows of the box joined with "|".
    QString text() const;

    QPlainTextEdit *textBox() const { return m_text; }

private:
    QPlainTextEdit *m_text;
    bool m_updated = false;
};

// A text field's text as rows for the editor: every "|" becomes a line feed.
QString rowsOfText(const QString &text);
// The editor's rows as a text field's text: every line break (CR LF, or a
// lone LF as the box gives it) becomes "|"; a "|" typed in a row stays.
QString textOfRows(const QString &rows);

} // namespace quillaby

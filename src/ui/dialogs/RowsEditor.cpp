#include "RowsEditor.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quillaby {

namespace {

QPushButton *formButton(const QString &name, const QString &caption)
{
    auto *button = new QPushButton(caption);
    button->setObjectName(name);
    // Enter starts a new row in the box; it presses no button.
    button->setAutoDefault(false);
    return button;
}

} // namespace

QString rowsOfText(const QString &text)
{
    return text.split(u'|').join(u'\n');
}

QString textOfRows(const QString &rows)
{
    QString text = rows;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("|"));
    text.replace(u'\n', u'|');
    return text;
}

RowsEditor::RowsEditor(QWidget *parent) : QDialog(parent), m_text(new QPlainTextEdit)
{
    setObjectName(QStringLiteral("EditForm"));
    setWindowTitle(caption);
    setModal(true);
    m_text->setObjectName(QStringLiteral("Text1"));
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);

    QPushButton *apply = formButton(QStringLiteral("cmdApply"), QStringLiteral("&Apply"));
    QPushButton *cancel = formButton(QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"));
    connect(apply, &QPushButton::clicked, this, [this] {
        m_updated = true;
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(apply);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_text, 1);
    layout->addLayout(buttons);
    resize(480, 280);
}

void RowsEditor::setText(const QString &text)
{
    m_text->setPlainText(rowsOfText(text));
    m_updated = false;
}

QString RowsEditor::text() const
{
    return textOfRows(m_text->toPlainText());
}

} // namespace quillaby

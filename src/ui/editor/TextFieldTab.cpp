#include "TextFieldTab.h"

#include "ChoiceBox.h"
#include "EditorHost.h"
#include "EditorWidgets.h"
#include "EntityList.h"
#include "TextModeChoice.h"
#include "document/BoxValues.h"
#include "document/ProjectDocument.h"
#include "model/CreditsModel.h"
#include "ui/ButtonNames.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/RowsEditor.h"
#include "ui/style/NamedChoice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace quillaby {

TextFieldTab::TextFieldTab(EditorContext &context)
    : EditorTab(EntityKind::TextField, context),
      m_v(editBox(QStringLiteral("txtV1"),
                  QStringLiteral(" Number of pixels from top of model to start of text "), 6)),
      m_textModes(choiceBox(QStringLiteral("cbxTextmodes"),
                            QStringLiteral(" Choose the wanted text mode to be used for this text field "),
                            20)),
      m_text(editBox(
          QStringLiteral("txtText"),
          QStringLiteral(" Enter text to be shown, a new row can be indicated by a '|' charcater "), 0)),
      m_hide(checkBox(QStringLiteral("chkHide_1"), QStringLiteral("Hide"))),
      m_rowsEditor(new RowsEditor(page()))
{
    QPushButton *setByMouse = placeByMouseButton(
        buttonNames::placeTextField, QStringLiteral(" Set V value by clicking the mouse in the view window "),
        {.v = m_v});
    QPushButton *rows = pushButton(buttonNames::textRows, QStringLiteral("..."),
                                   QStringLiteral(" Edit the text in a multi-row editor "));
    rows->setFixedWidth(rows->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 20);
    rows->setAccessibleName(tr("Edit the text row by row"));
    nameChoice(*m_textModes, tr("Text mode"));
    QWidget *text = captioned(QStringLiteral("text"), m_text);
    addBoxRow(boxRow({captioned(QStringLiteral("V"), m_v),
                      captioned(QStringLiteral("text mode"), m_textModes), setByMouse, m_hide}));
    addBoxRow(boxRow({text, rows}, text));
    setBoxOrder({m_v, m_textModes, setByMouse, m_hide, m_text, rows});

    new TextModeChoice(*m_textModes, host().document().textModeList(), tracking(), this);
    connect(&host().document().textModeList(), &TextModeList::renamed, this, &TextFieldTab::textModeRenamed);
    watch(m_v, [this] { return numberBoxDiffers(m_v->text(), stored().v); });
    watch(m_textModes, [this] { return selectedData(*m_textModes) != stored().textMode; });
    watch(m_text, [this] { return m_text->text() != stored().text; });
    watchHide(m_hide);
    connect(rows, &QPushButton::clicked, this, &TextFieldTab::editRows);
}

TextFieldTab::~TextFieldTab() = default;

TextFieldBoxes TextFieldTab::boxes() const
{
    return {m_v->text(), m_text->text(), selectedData(*m_textModes), m_hide->isChecked()};
}

TextFieldBoxes TextFieldTab::stored() const
{
    return textFieldBoxes(model().textFields[currentSlot()]);
}

void TextFieldTab::showEntity(int slot)
{
    const TextFieldBoxes shown = textFieldBoxes(model().textFields[slot]);
    m_v->setText(shown.v);
    m_text->setText(shown.text);
    selectData(*m_textModes, shown.textMode);
    m_hide->setChecked(shown.hide);
}

void TextFieldTab::prepareNewEntity()
{
    m_hide->setChecked(false);
    m_v->clear();
    m_text->clear();
}

std::optional<QString> TextFieldTab::refusal() const
{
    return textFieldRefusal(boxes());
}

EntityRecord TextFieldTab::recordToStore()
{
    return textFieldRecord(boxes());
}

void TextFieldTab::textModeRenamed()
{
    const int selected = list()->selectedSlot();
    rebuildList();
    const TrackingPause pause(tracking());
    list()->selectSlot(selected);
}

void TextFieldTab::editRows()
{
    m_rowsEditor->setText(m_text->text());
    host().dialogs().exec(*m_rowsEditor);
    m_rowsEditor->hide();
    if (m_rowsEditor->isUpdated())
        m_text->setText(m_rowsEditor->text());
}

} // namespace quillaby

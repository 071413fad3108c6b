#include "TextModeTab.h"

#include "ColourLabel.h"
#include "EditorHost.h"
#include "EditorTexts.h"
#include "EditorWidgets.h"
#include "document/BoxValues.h"
#include "model/CreditsModel.h"
#include "model/NumberForms.h"
#include "model/ParseNumber.h"
#include "model/RecordWords.h"
#include "model/RowOrder.h"
#include "settings/EditorDefaults.h"
#include "ui/ButtonNames.h"
#include "ui/dialogs/Dialogs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace quillaby {

namespace {

// The style boxes B, I, S and U, each caption in its own style.
QCheckBox *styleBox(int index)
{
    static const std::array<const char *, 4> captions{"B", "I", "S", "U"};
    const std::array<QString, 4> names{TextModeTab::tr("Bold"), TextModeTab::tr("Italic"),
                                       TextModeTab::tr("Strikethrough"), TextModeTab::tr("Underline")};
    QCheckBox *box = checkBox(QStringLiteral("chkStyle_%1").arg(index),
                              QString::fromLatin1(captions[static_cast<std::size_t>(index)]));
    // The caption is a letter in its style; the name says it in words.
    box->setAccessibleName(names[static_cast<std::size_t>(index)]);
    QFont font = box->font();
    font.setBold(index == 0);
    font.setItalic(index == 1);
    font.setStrikeOut(index == 2);
    font.setUnderline(index == 3);
    box->setFont(font);
    return box;
}

// The font and size come from the font dialog only.
QLineEdit *fontDialogBox(const QString &name, int characters)
{
    QLineEdit *box = editBox(name, QString(), characters);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    // Shown on the window's colour, which the scheme gives a readable text colour.
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    palette.setColor(QPalette::Text, palette.color(QPalette::WindowText));
    box->setPalette(palette);
    return box;
}

} // namespace

TextModeTab::TextModeTab(EditorContext &context)
    : EditorTab(EntityKind::TextMode, context),
      m_identifier(editBox(QStringLiteral("txtIdentifier"),
                           QStringLiteral(" Unique identifier used by text fields "), 18)),
      m_h(editBox(QStringLiteral("txtH11"),
                  QStringLiteral(" Number of pixels from left corner to start of text "), 5)),
      m_h2(editBox(QStringLiteral("txtH21"),
                   QStringLiteral(" Number of pixels from right corner to end of text "), 5)),
      m_linespace(
          editBox(QStringLiteral("txtLinespace"), QStringLiteral(" Spacing between rows of text "), 6)),
      m_font(fontDialogBox(QStringLiteral("txtFont"), 18)),
      m_size(fontDialogBox(QStringLiteral("txtSize"), 4)),
      m_color(new ColourLabel(QStringLiteral("lblColor")))
{
    for (int index = 0; index < 4; ++index)
        m_style[static_cast<std::size_t>(index)] = styleBox(index);
    m_color->setFixedSize(40, m_identifier->sizeHint().height());
    QPushButton *setByMouse =
        placeByMouseButton(buttonNames::placeTextMode,
                           QStringLiteral(" Set H and H2 values by dragging the mouse in the view window "),
                           {.h = m_h, .h2 = m_h2});
    QPushButton *fontButton = pushButton(buttonNames::font, QStringLiteral("change font characteristics..."));
    const OptionGroup alignment =
        optionGroup(QStringLiteral("optA"), QStringLiteral("alignment"), wordsOf(alignmentWords()));
    const OptionGroup layer =
        optionGroup(QStringLiteral("optLayer"), QStringLiteral("layer"), wordsOf(layerWords()));
    m_alignment = alignment.options;
    m_layer = layer.options;

    addBoxRow(boxRow({captioned(QStringLiteral("identifier"), m_identifier),
                      captioned(QStringLiteral("H"), m_h), captioned(QStringLiteral("H2"), m_h2),
                      captioned(QStringLiteral("line space"), m_linespace), setByMouse}));
    addBoxRow(boxRow({captioned(QStringLiteral("font"), m_font), captioned(QStringLiteral("size"), m_size),
                      fontButton, m_style[0], m_style[1], m_style[2], m_style[3],
                      captioned(QStringLiteral("color"), m_color)}));
    addBoxRow(boxRow({alignment.frame, layer.frame}));
    std::vector<QWidget *> order{m_identifier, m_h, m_h2, m_linespace, setByMouse, fontButton};
    order.insert(order.end(), m_style.begin(), m_style.end());
    order.push_back(m_color);
    for (QButtonGroup *group : {m_alignment, m_layer}) {
        for (QAbstractButton *option : group->buttons())
            order.push_back(option);
    }
    setBoxOrder(order);

    watch(m_identifier, [this] { return m_identifier->text() != stored().identifier; });
    watch(m_h, [this] { return numberBoxDiffers(m_h->text(), stored().h); });
    watch(m_h2, [this] { return numberBoxDiffers(m_h2->text(), stored().h2); });
    watch(m_linespace, [this] { return numberBoxDiffers(m_linespace->text(), stored().linespace); });
    watch(m_font, [this] { return m_font->text() != stored().font; });
    watch(m_size, [this] { return numberBoxDiffers(m_size->text(), stored().size); });
    for (QCheckBox *style : m_style)
        watch(style, [this] { return styleTicks() != stored().style; });
    watch(m_alignment, [this] { return selectedOption(*m_alignment) != stored().alignment; });
    watch(m_layer, [this] { return selectedOption(*m_layer) != stored().layer; });
    connect(m_color, &ColourLabel::clicked, this, [this] { chooseLabelColour(m_color); });
    connect(fontButton, &QPushButton::clicked, this, &TextModeTab::chooseFont);
}

TextModeTab::~TextModeTab() = default;

std::array<bool, 4> TextModeTab::styleTicks() const
{
    std::array<bool, 4> ticks{};
    for (std::size_t i = 0; i < ticks.size(); ++i)
        ticks[i] = m_style[i]->isChecked();
    return ticks;
}

void TextModeTab::setStyleTicks(const std::array<bool, 4> &ticks)
{
    for (std::size_t i = 0; i < ticks.size(); ++i)
        m_style[i]->setChecked(ticks[i]);
}

TextModeBoxes TextModeTab::boxes() const
{
    TextModeBoxes read;
    read.identifier = m_identifier->text();
    read.h = m_h->text();
    read.h2 = m_h2->text();
    read.linespace = m_linespace->text();
    read.font = m_font->text();
    read.size = m_size->text();
    read.style = styleTicks();
    read.color = m_color->colour();
    read.alignment = selectedOption(*m_alignment);
    read.layer = selectedOption(*m_layer);
    return read;
}

TextModeBoxes TextModeTab::stored() const
{
    return textModeBoxes(model().textModes[currentSlot()]);
}

void TextModeTab::showEntity(int slot)
{
    const TextModeBoxes shown = textModeBoxes(model().textModes[slot]);
    m_identifier->setText(shown.identifier);
    m_h->setText(shown.h);
    m_h2->setText(shown.h2);
    m_linespace->setText(shown.linespace);
    m_font->setText(shown.font);
    m_size->setText(shown.size);
    setStyleTicks(shown.style);
    m_color->setColour(shown.color);
    selectOption(*m_alignment, shown.alignment);
    selectOption(*m_layer, shown.layer);
}

void TextModeTab::prepareNewEntity()
{
    m_identifier->clear();
}

void TextModeTab::applyDefaults(const EditorDefaults &defaults)
{
    const TrackingPause pause(tracking());
    m_linespace->setText(panValueText(defaults.linespace));
    m_font->setText(defaults.font);
    m_size->setText(panValueText(defaults.size));
    setStyleTicks({defaults.bold, defaults.italic, defaults.strikethru, defaults.underline});
    m_color->setColour(defaults.color);
    if (defaults.alignment)
        selectOption(*m_alignment, *defaults.alignment);
    if (defaults.layer)
        selectOption(*m_layer, *defaults.layer);
}

std::optional<QString> TextModeTab::refusal() const
{
    return textModeRefusal(boxes(), model(), currentSlot());
}

EntityRecord TextModeTab::recordToStore()
{
    return textModeRecord(boxes());
}

std::optional<QString> TextModeTab::deleteRefusal() const
{
    if (model().isTextModeInUse(currentSlot()))
        return textModeInUseMessage();
    return std::nullopt;
}

// The first text field, in list order, that uses the text mode.
std::optional<int> TextModeTab::viewTarget() const
{
    if (currentSlot() <= 0)
        return std::nullopt;
    for (int slot : orderedSlots(model(), EntityKind::TextField)) {
        if (model().textFields[slot].textmode == currentSlot())
            return model().textFields[slot].v;
    }
    return std::nullopt;
}

void TextModeTab::chooseFont()
{
    const auto size = static_cast<float>(parseNumber(m_size->text()));
    const FontChoice shown{m_font->text(), size, m_style[0]->isChecked(), m_style[1]->isChecked()};
    const std::optional<FontChoice> chosen = host().dialogs().chooseFont(shown);
    if (!chosen || !tracking().isOn())
        return;
    const bool changed = chosen->name != shown.name || static_cast<float>(chosen->size) != size ||
                         chosen->bold != shown.bold || chosen->italic != shown.italic;
    if (!changed)
        return;
    setEditState(true);
    m_font->setText(chosen->name);
    m_size->setText(panValueText(static_cast<float>(chosen->size)));
    m_style[0]->setChecked(chosen->bold);
    m_style[1]->setChecked(chosen->italic);
}

} // namespace quillaby

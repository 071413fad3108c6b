#include "ShapeTab.h"

#include "ChoiceBox.h"
#include "ColourLabel.h"
#include "EditorHost.h"
#include "EditorWidgets.h"
#include "document/BoxValues.h"
#include "model/CreditsModel.h"
#include "model/NumberForms.h"
#include "model/RecordWords.h"
#include "settings/EditorDefaults.h"
#include "ui/ButtonNames.h"
#include "ui/style/NamedChoice.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace quillaby {

namespace {

QComboBox *shapeChoice(const QString &name, ShapeChoice entries, int characters, const QString &chooses)
{
    QComboBox *choice = choiceBox(name, QString(), characters);
    fillShapeChoice(*choice, entries);
    nameChoice(*choice, chooses);
    return choice;
}

} // namespace

ShapeTab::ShapeTab(EditorContext &context)
    : EditorTab(EntityKind::Shape, context),
      m_v(editBox(QStringLiteral("txtV3"),
                  QStringLiteral(" Number of pixels from top of model to start of shape "), 6)),
      m_h(editBox(QStringLiteral("txtH3"),
                  QStringLiteral(" Number of pixels from left corner to start of shape "), 5)),
      m_width(editBox(QStringLiteral("txtWidth3"), QStringLiteral(" The width of the shape "), 5)),
      m_height(editBox(QStringLiteral("txtHeight3"), QStringLiteral(" The height of the shape "), 5)),
      m_type(shapeChoice(QStringLiteral("cbxShape"), ShapeChoice::Type, 13, tr("Shape type"))),
      m_drawMode(shapeChoice(QStringLiteral("cbxDrawMode"), ShapeChoice::DrawMode, 19, tr("Draw mode"))),
      m_borderStyle(
          shapeChoice(QStringLiteral("cbxBorderStyle"), ShapeChoice::BorderStyle, 16, tr("Border style"))),
      m_fillStyle(shapeChoice(QStringLiteral("cbxFillStyle"), ShapeChoice::FillStyle, 20, tr("Fill style"))),
      m_borderWidth(
          editBox(QStringLiteral("txtBorderWidth"), QStringLiteral(" The thickness of the border line "), 5)),
      m_borderRounding(editBox(
          QStringLiteral("txtBorderRounding"),
          QStringLiteral(" The size of corner roundings, only used for shapes of rectangle type "), 5)),
      m_borderColor(new ColourLabel(QStringLiteral("lblBorderColor"))),
      m_fillColor(new ColourLabel(QStringLiteral("lblFillColor"))),
      m_hide(checkBox(QStringLiteral("chkHide_3"), QStringLiteral("Hide")))
{
    const int boxHeight = m_v->sizeHint().height();
    m_borderColor->setFixedSize(60, boxHeight);
    m_fillColor->setFixedSize(60, boxHeight);
    QPushButton *setByMouse = placeByMouseButton(
        buttonNames::placeShape,
        QStringLiteral(" Set V, H, height, and width values by dragging the mouse in the view window "),
        {.v = m_v, .h = m_h, .width = m_width, .height = m_height});
    const OptionGroup layer =
        optionGroup(QStringLiteral("optLayer3"), QStringLiteral("layer"), wordsOf(layerWords()));
    m_layer = layer.options;

    addBoxRow(boxRow({captioned(QStringLiteral("V"), m_v), captioned(QStringLiteral("H"), m_h),
                      captioned(QStringLiteral("width"), m_width),
                      captioned(QStringLiteral("height"), m_height), setByMouse, m_hide}));
    addBoxRow(
        boxRow({captioned(QStringLiteral("type"), m_type), captioned(QStringLiteral("draw mode"), m_drawMode),
                captioned(QStringLiteral("border style"), m_borderStyle),
                captioned(QStringLiteral("fill style"), m_fillStyle)}));
    addBoxRow(boxRow({captioned(QStringLiteral("border width"), m_borderWidth),
                      captioned(QStringLiteral("border rounding"), m_borderRounding),
                      captioned(QStringLiteral("border color"), m_borderColor),
                      captioned(QStringLiteral("fill color"), m_fillColor), layer.frame}));
    std::vector<QWidget *> order{
        m_v,        m_h,           m_width,     m_height,      setByMouse,       m_hide,        m_type,
        m_drawMode, m_borderStyle, m_fillStyle, m_borderWidth, m_borderRounding, m_borderColor, m_fillColor};
    for (QAbstractButton *option : m_layer->buttons())
        order.push_back(option);
    setBoxOrder(order);

    watch(m_v, [this] { return numberBoxDiffers(m_v->text(), stored().v); });
    watch(m_h, [this] { return numberBoxDiffers(m_h->text(), stored().h); });
    watch(m_width, [this] { return numberBoxDiffers(m_width->text(), stored().width); });
    watch(m_height, [this] { return numberBoxDiffers(m_height->text(), stored().height); });
    watch(m_type, [this] { return selectedData(*m_type) != stored().type; });
    watch(m_drawMode, [this] { return selectedData(*m_drawMode) != stored().drawmode; });
    watch(m_borderStyle, [this] { return selectedData(*m_borderStyle) != stored().borderstyle; });
    watch(m_fillStyle, [this] { return selectedData(*m_fillStyle) != stored().fillstyle; });
    watch(m_borderWidth, [this] { return numberBoxDiffers(m_borderWidth->text(), stored().borderWidth); });
    watch(m_borderRounding,
          [this] { return numberBoxDiffers(m_borderRounding->text(), stored().borderRounding); });
    watch(m_layer, [this] { return selectedOption(*m_layer) != stored().layer; });
    watchHide(m_hide);
    connect(m_borderColor, &ColourLabel::clicked, this, [this] { chooseLabelColour(m_borderColor); });
    connect(m_fillColor, &ColourLabel::clicked, this, [this] { chooseLabelColour(m_fillColor); });
}

ShapeTab::~ShapeTab() = default;

ShapeBoxes ShapeTab::boxes() const
{
    ShapeBoxes read;
    read.v = m_v->text();
    read.h = m_h->text();
    read.width = m_width->text();
    read.height = m_height->text();
    read.type = selectedData(*m_type);
    read.drawmode = selectedData(*m_drawMode);
    read.borderstyle = selectedData(*m_borderStyle);
    read.fillstyle = selectedData(*m_fillStyle);
    read.borderWidth = m_borderWidth->text();
    read.borderRounding = m_borderRounding->text();
    read.bordercolor = m_borderColor->colour();
    read.fillcolor = m_fillColor->colour();
    read.layer = selectedOption(*m_layer);
    read.hide = m_hide->isChecked();
    return read;
}

ShapeBoxes ShapeTab::stored() const
{
    return shapeBoxes(model().shapes[currentSlot()]);
}

void ShapeTab::showEntity(int slot)
{
    const ShapeBoxes shown = shapeBoxes(model().shapes[slot]);
    m_v->setText(shown.v);
    m_h->setText(shown.h);
    m_width->setText(shown.width);
    m_height->setText(shown.height);
    selectData(*m_type, shown.type);
    selectData(*m_drawMode, shown.drawmode);
    selectData(*m_borderStyle, shown.borderstyle);
    selectData(*m_fillStyle, shown.fillstyle);
    selectOption(*m_layer, shown.layer);
    m_borderWidth->setText(shown.borderWidth);
    m_borderRounding->setText(shown.borderRounding);
    m_borderColor->setColour(shown.bordercolor);
    m_fillColor->setColour(shown.fillcolor);
    m_hide->setChecked(shown.hide);
}

void ShapeTab::prepareNewEntity()
{
    m_hide->setChecked(false);
    m_v->clear();
    m_h->clear();
    m_width->clear();
    m_height->clear();
}

void ShapeTab::applyDefaults(const EditorDefaults &defaults)
{
    const TrackingPause pause(tracking());
    if (defaults.shapelayer)
        selectOption(*m_layer, *defaults.shapelayer);
    if (defaults.type)
        selectData(*m_type, *defaults.type);
    selectData(*m_drawMode, defaults.drawmode);
    if (defaults.borderstyle)
        selectData(*m_borderStyle, *defaults.borderstyle);
    m_borderWidth->setText(panValueText(defaults.borderwidth));
    m_borderRounding->setText(panValueText(defaults.borderrounding));
    m_borderColor->setColour(defaults.bordercolor);
    if (defaults.fillstyle)
        selectData(*m_fillStyle, *defaults.fillstyle);
    m_fillColor->setColour(defaults.fillcolor);
}

std::optional<QString> ShapeTab::refusal() const
{
    return shapeRefusal(boxes());
}

EntityRecord ShapeTab::recordToStore()
{
    return shapeRecord(boxes());
}

} // namespace quillaby

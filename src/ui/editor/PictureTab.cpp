#include "PictureTab.h"

#include "ColourLabel.h"
#include "EditorHost.h"
#include "EditorWidgets.h"
#include "document/BoxValues.h"
#include "model/CreditsModel.h"
#include "model/Prompter.h"
#include "model/RecordWords.h"
#include "platform/PictureLoader.h"
#include "settings/EditorDefaults.h"
#include "ui/ButtonNames.h"
#include "ui/dialogs/FileDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace quillaby {

PictureTab::PictureTab(EditorContext &context)
    : EditorTab(EntityKind::Picture, context),
      m_v(editBox(QStringLiteral("txtV2"),
                  QStringLiteral(" Number of pixels from top of model to start of picture "), 6)),
      m_h(editBox(QStringLiteral("txtH12"),
                  QStringLiteral(" Number of pixels from left corner to start of picture "), 5)),
      m_h2(editBox(QStringLiteral("txtH22"),
                   QStringLiteral(" Number of pixels from right corner to end of picture "), 5)),
      m_stretch(editBox(QStringLiteral("txtStretch"),
                        QStringLiteral(" Vertical stretching of picture, 1 = unmodified "), 6)),
      m_filename(
          editBox(QStringLiteral("txtFilename"), QStringLiteral(" Path to the filename of the picture "), 0)),
      m_crop(new ClickableLabel(QStringLiteral("lblCrop"))),
      m_transparency(new ColourLabel(QStringLiteral("lblTransparency"))),
      m_invert(checkBox(QStringLiteral("chkPicFlags_0"), QStringLiteral("invert"),
                        QStringLiteral(" Inverts the color of the picture "))),
      m_flip(checkBox(QStringLiteral("chkPicFlags_1"), QStringLiteral("horisontal flip"),
                      QStringLiteral(" Flips the picture in the horizontal direction "))),
      m_hide(checkBox(QStringLiteral("chkHide_2"), QStringLiteral("Hide")))
{
    const int boxHeight = m_v->sizeHint().height();
    m_crop->setFixedSize(
        m_crop->fontMetrics().horizontalAdvance(QStringLiteral(" (00000,00000) - (00000,00000) ")),
        boxHeight);
    m_transparency->setFixedSize(40, boxHeight);
    m_transparency->setNoColour();
    QPushButton *setByMouse = placeByMouseButton(
        buttonNames::placePicture,
        QStringLiteral(" Set V, H, and H2 values by dragging the mouse in the view window "),
        {.v = m_v, .h = m_h, .h2 = m_h2});
    QPushButton *browseButton =
        pushButton(buttonNames::pictureFile, QStringLiteral("..."),
                   QStringLiteral(" Browse for the filename in the directory structure "));
    browseButton->setFixedWidth(browseButton->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 20);
    browseButton->setAccessibleName(tr("Browse for the picture file"));
    const OptionGroup layer =
        optionGroup(QStringLiteral("optLayer2"), QStringLiteral("layer"), wordsOf(layerWords()));
    m_layer = layer.options;

    QWidget *filename = captioned(QStringLiteral("filename"), m_filename);
    addBoxRow(boxRow({captioned(QStringLiteral("V"), m_v), captioned(QStringLiteral("H"), m_h),
                      captioned(QStringLiteral("H2"), m_h2), captioned(QStringLiteral("stretch"), m_stretch),
                      setByMouse, m_invert, m_flip, m_hide}));
    addBoxRow(boxRow({filename, browseButton}, filename));
    addBoxRow(boxRow({captioned(QStringLiteral("cropping"), m_crop),
                      captioned(QStringLiteral("transparent color"), m_transparency), layer.frame}));
    std::vector<QWidget *> order{m_v,    m_h,    m_h2,       m_stretch,    setByMouse, m_invert,
                                 m_flip, m_hide, m_filename, browseButton, m_crop,     m_transparency};
    for (QAbstractButton *option : m_layer->buttons())
        order.push_back(option);
    setBoxOrder(order);

    watch(m_v, [this] { return numberBoxDiffers(m_v->text(), stored().v); });
    watch(m_h, [this] { return numberBoxDiffers(m_h->text(), stored().h); });
    watch(m_h2, [this] { return numberBoxDiffers(m_h2->text(), stored().h2); });
    watch(m_stretch, [this] { return numberBoxDiffers(m_stretch->text(), stored().stretch); });
    watch(m_filename, [this] { return m_filename->text() != stored().filename; });
    for (QCheckBox *flag : {m_invert, m_flip})
        watch(flag, [this] { return flagTicks() != stored().flags; });
    watch(m_layer, [this] { return selectedOption(*m_layer) != stored().layer; });
    watchHide(m_hide);
    connect(browseButton, &QPushButton::clicked, this, &PictureTab::browse);
    connect(m_crop, &ClickableLabel::clicked, this, [this] { host().openCropTool(); });
    connect(m_transparency, &ColourLabel::clicked, this, [this] { host().openTransparencyTool(); });
}

PictureTab::~PictureTab() = default;

int PictureTab::flagTicks() const
{
    return (m_invert->isChecked() ? PictureInvert : 0) + (m_flip->isChecked() ? PictureFlip : 0);
}

PictureBoxes PictureTab::boxes() const
{
    PictureBoxes read;
    read.v = m_v->text();
    read.h = m_h->text();
    read.h2 = m_h2->text();
    read.stretch = m_stretch->text();
    read.filename = m_filename->text();
    read.crop = m_cropArea;
    read.transparentColour = transparentColour();
    read.layer = selectedOption(*m_layer);
    read.flags = flagTicks();
    read.hide = m_hide->isChecked();
    return read;
}

PictureBoxes PictureTab::stored() const
{
    return pictureBoxes(model().pictures[currentSlot()]);
}

void PictureTab::showEntity(int slot)
{
    const PictureBoxes shown = pictureBoxes(model().pictures[slot]);
    m_v->setText(shown.v);
    m_h->setText(shown.h);
    m_stretch->setText(shown.stretch);
    m_h2->setText(shown.h2);
    m_filename->setText(shown.filename);
    showCropArea(shown.crop);
    showTransparentColour(shown.transparentColour);
    selectOption(*m_layer, shown.layer);
    m_invert->setChecked((shown.flags & PictureInvert) != 0);
    m_flip->setChecked((shown.flags & PictureFlip) != 0);
    m_hide->setChecked(shown.hide);
}

void PictureTab::prepareNewEntity()
{
    m_hide->setChecked(false);
    m_v->clear();
    m_h->clear();
    m_h2->clear();
    m_filename->clear();
    m_stretch->setText(QStringLiteral("1"));
    showTransparentColour(std::nullopt);
    m_invert->setChecked(false);
    m_flip->setChecked(false);
}

void PictureTab::applyDefaults(const EditorDefaults &defaults)
{
    if (!defaults.piclayer)
        return;
    const TrackingPause pause(tracking());
    selectOption(*m_layer, *defaults.piclayer);
}

void PictureTab::showCropArea(const CropArea &area)
{
    m_cropArea = area;
    m_crop->setText(cropCaption(area));
}

void PictureTab::showTransparentColour(std::optional<Colour> colour)
{
    if (colour)
        m_transparency->setColour(*colour);
    else
        m_transparency->setNoColour();
}

std::optional<Colour> PictureTab::transparentColour() const
{
    return m_transparency->shownColour();
}

void PictureTab::setCropArea(const CropArea &area)
{
    showCropArea(area);
    setEditState(true);
}

void PictureTab::setTransparentColour(std::optional<Colour> colour)
{
    showTransparentColour(colour);
    setEditState(true);
}

std::optional<QString> PictureTab::refusal() const
{
    return pictureRefusal(boxes());
}

// Every Apply reads the file again; a file that cannot be read leaves the
// picture without an image, stored all the same.
EntityRecord PictureTab::recordToStore()
{
    Picture picture = pictureRecord(boxes());
    const PictureLoadResult loaded = loadPicture(picture.filename);
    if (!loaded.ok())
        host().prompter().warning(pictureUnreadableMessage(m_filename->text(), loaded));
    picture.image = loaded.image;
    return picture;
}

void PictureTab::browse()
{
    FileDialog &dialog = host().fileDialog();
    dialog.setName(m_filename->text());
    if (const std::optional<FileChoice> choice = dialog.open(FileKind::Picture))
        m_filename->setText(choice->path);
}

} // namespace quillaby

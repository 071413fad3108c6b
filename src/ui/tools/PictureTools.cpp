/*
 * Opens the crop and transparent-colour tools for the picture the Pictures tab shows.
 * pictureToWorkOn checks that the tab's slot holds a live, stored picture with a readable image,
 * and explains if not. Each tool starts from the tab's current crop area or colour and writes back
 * only when accepted.
 */
#include "PictureTools.h"

#include "CropForm.h"
#include "TransparencyForm.h"
#include "model/CreditsModel.h"
#include "model/Prompter.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/editor/EditorPanel.h"

namespace quillaby {

QString PictureTools::invalidPictureMessage(const QString &filename)
{
    return QStringLiteral("Picture '") + filename + QStringLiteral("' is not valid.");
}

const Picture *PictureTools::pictureToWorkOn()
{
    const int slot = m_services.editor.currentSlot(EntityKind::Picture);
    // A slot of zero or less, or one not live in the model, means the picture has not been stored
    // yet.
    if (slot <= 0 || !m_services.model.isLive(EntityKind::Picture, slot)) {
        m_services.prompter.information(notStoredMessage);
        return nullptr;
    }
    const Picture &picture = m_services.model.pictures[slot];
    if (!picture.hasImage()) {
        m_services.prompter.information(invalidPictureMessage(picture.filename));
        return nullptr;
    }
    return &picture;
}

void PictureTools::openCropTool()
{
    const Picture *picture = pictureToWorkOn();
    if (!picture)
        return;
    // The tool lives on the stack, so the picture's image and the editor must outlast exec.
    CropForm tool(m_services.prompter, m_services.help, m_services.parent);
    tool.setPicture(picture->image);
    tool.setCropArea(m_services.editor.pictureCropArea());
    if (m_services.dialogs.exec(tool) == QDialog::Accepted)
        m_services.editor.setPictureCropArea(tool.queryCoordinates());
}

void PictureTools::openTransparencyTool()
{
    const Picture *picture = pictureToWorkOn();
    if (!picture)
        return;
    TransparencyForm tool(m_services.help, m_services.parent);
    // The transparency tool is also given the tab's crop area.
    tool.setPicture(picture->image, m_services.editor.pictureCropArea());
    tool.setTransparencyColor(m_services.editor.pictureTransparentColour());
    if (m_services.dialogs.exec(tool) == QDialog::Accepted)
        m_services.editor.setPictureTransparentColour(tool.chosenColour());
}

} // namespace quillaby

/*
 * Turns a credits model into project-file XML, the reverse of the reader. buildDocument creates
 * the QUILLABY root with version 1, appends the settings, then one container per entity kind
 * filled in orderedSlots order, then the credits link when there is one. projectFileBytes and
 * writeProject both go through it, so the bytes returned and the bytes saved come from the same
 * document. Several elements are written only when set (hide, an empty word, no credit mark, flags
 * of 0 or less, no crop area), matching a reader that treats a missing element as leaving the
 * field alone.
 */
#include "ProjectWriter.h"

#include "PictureNames.h"
#include "model/DeliveryChoices.h"
#include "model/EnumTable.h"
#include "model/NumberForms.h"
#include "model/RecordWords.h"
#include "model/RowOrder.h"
#include "platform/XmlDocument.h"

namespace quillaby {

namespace {

template <typename Enum> void appendWord(XmlElement &parent, const QString &name, Enum value)
{
    // Values without a word are left out.
    const QString word = wordOf(value);
    if (!word.isEmpty())
        parent.appendChild(name, word);
}

void appendInteger(XmlElement &parent, const QString &name, long long value)
{
    parent.appendChild(name, integerText(value));
}

void appendHide(XmlElement &parent, bool hide)
{
    // hide is a presence flag: the reader's hasChild looks only at whether the element exists.
    if (hide)
        parent.appendChild(QStringLiteral("hide"));
}

QString styleLetters(const TextMode &mode)
{
    // Letters follow the fixed order B, I, S, U; the reader only checks which ones are contained,
    // so the order has no effect there.
    QString letters;
    if (mode.bold)
        letters += u'B';
    if (mode.italic)
        letters += u'I';
    if (mode.strikethru)
        letters += u'S';
    if (mode.underline)
        letters += u'U';
    return letters;
}

void appendTextMode(XmlElement &container, const TextMode &mode)
{
    XmlElement element = container.appendChild(QStringLiteral("textmode"));
    element.addAttribute(QStringLiteral("id"), mode.id);
    element.appendChild(QStringLiteral("font"), mode.font);
    appendInteger(element, QStringLiteral("size"), mode.size);
    element.appendChild(QStringLiteral("style"), styleLetters(mode));
    appendInteger(element, QStringLiteral("color"), mode.color);
    appendWord(element, QStringLiteral("alignment"), mode.alignment);
    appendInteger(element, QStringLiteral("h"), mode.h);
    appendInteger(element, QStringLiteral("h2"), mode.h2);
    element.appendChild(QStringLiteral("linespace"), linespaceText(mode.linespace));
    appendWord(element, QStringLiteral("layer"), mode.layer);
}

void appendTextField(XmlElement &container, const TextField &field, const QString &textModeId)
{
    XmlElement element = container.appendChild(QStringLiteral("textfield"));
    element.addAttribute(QStringLiteral("v"), integerText(field.v));
    element.appendChild(QStringLiteral("text"), field.text);
    // The mode is named by its id, not its slot, since slots are renumbered when the file is read
    // back.
    element.appendChild(QStringLiteral("textmode"), textModeId);
    if (field.credit != CreditMark::None)
        element.appendChild(QStringLiteral("credit"), wordOf(field.credit));
    appendHide(element, field.hide);
}

void appendPicture(XmlElement &container, const Picture &picture, const QString &projectPath)
{
    XmlElement element = container.appendChild(QStringLiteral("picture"));
    element.addAttribute(QStringLiteral("v"), integerText(picture.v));
    element.addAttribute(QStringLiteral("h"), integerText(picture.h));
    appendInteger(element, QStringLiteral("h2"), picture.h2);
    element.appendChild(QStringLiteral("stretch"), stretchText(picture.stretch));
    // Stored relative to the project folder where storedPictureName can manage it, so the reader
    // resolves it against the same project file.
    element.appendChild(QStringLiteral("filename"), storedPictureName(projectPath, picture.filename));
    // Without a crop area no croparea element is written, and the reader keeps the crop fields at
    // their defaults.
    if (picture.hasCropArea()) {
        XmlElement crop = element.appendChild(QStringLiteral("croparea"));
        crop.addAttribute(QStringLiteral("x1"), integerText(picture.x1));
        crop.addAttribute(QStringLiteral("y1"), integerText(picture.y1));
        crop.addAttribute(QStringLiteral("x2"), integerText(picture.x2));
        crop.addAttribute(QStringLiteral("y2"), integerText(picture.y2));
    }
    if (picture.hasTransparentColor)
        appendInteger(element, QStringLiteral("transparentcolor"), picture.transparentcolor);
    appendWord(element, QStringLiteral("layer"), picture.layer);
    // flags is omitted at 0 or below; the reader then leaves the field unchanged.
    if (picture.flags > 0)
        appendInteger(element, QStringLiteral("flags"), picture.flags);
    appendHide(element, picture.hide);
}

void appendShape(XmlElement &container, const Shape &shape)
{
    XmlElement element = container.appendChild(QStringLiteral("shape"));
    element.addAttribute(QStringLiteral("v"), integerText(shape.v));
    element.addAttribute(QStringLiteral("h"), integerText(shape.h));
    appendInteger(element, QStringLiteral("width"), shape.width);
    appendInteger(element, QStringLiteral("height"), shape.height);
    // type and drawmode are written as numbers; the reader drops a minus sign from them, as from
    // the other shape numbers.
    appendInteger(element, QStringLiteral("type"), numberOf(shape.type));
    appendInteger(element, QStringLiteral("drawmode"), numberOf(shape.drawmode));
    appendInteger(element, QStringLiteral("borderstyle"), shape.borderstyle);
    appendInteger(element, QStringLiteral("fillstyle"), shape.fillstyle);
    appendWord(element, QStringLiteral("layer"), shape.layer);
    appendInteger(element, QStringLiteral("borderwidth"), shape.borderwidth);
    appendInteger(element, QStringLiteral("borderrounding"), shape.borderrounding);
    appendInteger(element, QStringLiteral("bordercolor"), shape.bordercolor);
    appendInteger(element, QStringLiteral("fillcolor"), shape.fillcolor);
    appendHide(element, shape.hide);
}

void appendPanControl(XmlElement &container, const PanControl &pan)
{
    XmlElement element = container.appendChild(QStringLiteral("pancontrol"));
    // The initialPanPosition value is written as the word "initial", which the reader maps back to
    // that value.
    element.addAttribute(QStringLiteral("v"),
                         pan.v == initialPanPosition ? QStringLiteral("initial") : integerText(pan.v));
    // The order of these four differs from the reader's; the reader looks each one up by name, so
    // the order does not matter.
    element.appendChild(QStringLiteral("dec"), panValueText(pan.dec));
    element.appendChild(QStringLiteral("pause"), panValueText(pan.pause));
    element.appendChild(QStringLiteral("vel"), panValueText(pan.vel));
    element.appendChild(QStringLiteral("acc"), panValueText(pan.acc));
    appendHide(element, pan.hide);
}

// Only a project that has a delivery writes one, so that other projects keep their bytes.
void appendDelivery(XmlElement &root, const std::optional<Delivery> &delivery)
{
    if (!delivery)
        return;
    XmlElement element = root.appendChild(QStringLiteral("delivery"));
    // The size is written by key; on reading, an unknown key keeps the default size.
    element.appendChild(QStringLiteral("size"), delivery->size.key);
    // rate is optional and written only when set; the reader ignores it for a DVD size.
    if (delivery->rate)
        element.appendChild(QStringLiteral("rate"), delivery->rate->key);
    element.appendChild(QStringLiteral("format"), formatKey(delivery->format));
    // crf is always written; the reader keeps it only inside lowestCrf..highestCrf.
    appendInteger(element, QStringLiteral("crf"), delivery->crf);
    if (delivery->transparent)
        element.appendChild(QStringLiteral("transparent"));
    if (delivery->interlaced)
        element.appendChild(QStringLiteral("interlaced"));
}

void appendSettings(XmlElement &root, const ProjectSettings &settings)
{
    // These settings are written by number, which the reader passes through settingOfNumber.
    appendInteger(root, QStringLiteral("format"), numberOf(settings.format));
    appendInteger(root, QStringLiteral("ratio"), numberOf(settings.ratio));
    appendInteger(root, QStringLiteral("background"), numberOf(settings.background));
    if (settings.aviBackgroundMode == AviBackground::Picture)
        root.appendChild(QStringLiteral("avibackground"), toStoredSeparators(settings.avibackground));
    appendInteger(root, QStringLiteral("direction"), numberOf(settings.direction));
    appendDelivery(root, settings.delivery);
}

void appendEntities(XmlElement &root, const CreditsModel &model, const QString &projectPath)
{
    XmlElement textModes = root.appendChild(QStringLiteral("textmodes"));
    // Entities are written in orderedSlots order and the reader stores them in slots 1 upward in
    // file order, so a round trip renumbers the slots to follow that order.
    for (int slot : orderedSlots(model, EntityKind::TextMode))
        appendTextMode(textModes, model.textModes[slot]);
    XmlElement textFields = root.appendChild(QStringLiteral("textfields"));
    for (int slot : orderedSlots(model, EntityKind::TextField)) {
        const TextField &field = model.textFields[slot];
        // A text field whose text mode slot is not live is written with an empty mode id.
        const bool modeLive = model.textModes.isLive(field.textmode);
        appendTextField(textFields, field, modeLive ? model.textModes[field.textmode].id : QString());
    }
    XmlElement pictures = root.appendChild(QStringLiteral("pictures"));
    for (int slot : orderedSlots(model, EntityKind::Picture))
        appendPicture(pictures, model.pictures[slot], projectPath);
    XmlElement shapes = root.appendChild(QStringLiteral("shapes"));
    for (int slot : orderedSlots(model, EntityKind::Shape))
        appendShape(shapes, model.shapes[slot]);
    XmlElement panControls = root.appendChild(QStringLiteral("pancontrols"));
    for (int slot : orderedSlots(model, EntityKind::PanControl))
        appendPanControl(panControls, model.panControls[slot]);
}

// Written only for a project with linked credits, so that other projects stay as they were.
void appendCreditsLink(XmlElement &root, const std::optional<CreditsLink> &link, const QString &projectPath)
{
    if (!link)
        return;
    const std::array<QString, 3> &parts = creditPartWords();
    XmlElement element = root.appendChild(QStringLiteral("creditslink"));
    // The linked file is stored like a picture name, relative to the project folder when possible.
    element.appendChild(QStringLiteral("file"), storedPictureName(projectPath, link->file));
    // An empty sheet writes no element; the reader turns a missing sheet into an empty string.
    if (!link->sheet.isEmpty())
        element.appendChild(QStringLiteral("sheet"), link->sheet);
    XmlElement columns = element.appendChild(QStringLiteral("columns"));
    for (std::size_t part = 0; part < parts.size(); ++part)
        columns.addAttribute(parts[part], integerText(link->columns[part]));
    appendInteger(element, QStringLiteral("start"), link->start);
    appendInteger(element, QStringLiteral("gap"), link->gap);
    XmlElement modes = element.appendChild(QStringLiteral("textmodes"));
    for (std::size_t part = 0; part < parts.size(); ++part)
        modes.addAttribute(parts[part], link->modeIds[part]);
}

void buildDocument(XmlDocument &document, const CreditsModel &model, const QString &projectPath)
{
    XmlElement root = document.createRoot(QStringLiteral("QUILLABY"));
    // The reader accepts only a version that parses as 1.
    root.addAttribute(QStringLiteral("version"), QStringLiteral("1"));
    appendSettings(root, model.settings);
    appendEntities(root, model, projectPath);
    appendCreditsLink(root, model.creditsLink, projectPath);
}

} // namespace

QByteArray projectFileBytes(const CreditsModel &model, const QString &projectPath)
{
    XmlDocument document;
    // Same building step as writeProject, so these bytes match what a save would write.
    buildDocument(document, model, projectPath);
    return document.toBytes();
}

std::optional<QString> writeProject(const CreditsModel &model, const QString &projectPath)
{
    XmlDocument document;
    buildDocument(document, model, projectPath);
    return document.save(projectPath);
}

QString projectNotSavedMessage(const QString &projectPath, const QString &reason)
{
    return QStringLiteral("The file '") + projectPath + QStringLiteral("' cannot be saved.\n(") + reason +
           QStringLiteral(")");
}

QString projectSavedStatusText(const QString &projectPath)
{
    return QStringLiteral("   ") + projectPath + QStringLiteral(" saved.");
}

} // namespace quillaby

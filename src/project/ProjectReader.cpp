/*
 * Fills a credits model from a Quillaby project XML file. readProject guards readDocument, which
 * checks the root element and its version. It then reads the settings, the text modes and text
 * fields, the pictures, shapes and pan controls, and finally the credits link, in that order. The
 * small read helpers take an optional text, absent when the element or attribute is missing, and
 * leave the target field untouched when it is absent or unusable, so defaults survive. Messages go
 * through the prompter; only an unknown text mode or a failed allocation empties the model again.
 */
#include "ProjectReader.h"

#include "PictureNames.h"
#include "model/DeliveryChoices.h"
#include "model/ParseNumber.h"
#include "model/RecordWords.h"
#include "model/Rounding.h"
#include "model/SettingChoices.h"
#include "platform/PictureLoader.h"
#include "platform/XmlDocument.h"

#include <cmath>
#include <functional>
#include <limits>
#include <new>
#include <optional>
#include <type_traits>

namespace quillaby {

namespace {

using OptionalText = std::optional<QString>;

// The result is empty only when no child of that name exists; a present but empty element yields
// an empty string, which still reaches the parsers.
OptionalText childText(const XmlElement &element, const QString &name)
{
    const XmlElement child = element.firstChild(name);
    if (child.isNull())
        return std::nullopt;
    return child.text();
}

bool hasChild(const XmlElement &element, const QString &name)
{
    return !element.firstChild(name).isNull();
}

// Used as the toWhole step for shape fields: the result of cutDown is kept without its sign, so a
// negative number is stored as positive.
double cutDownAndMakePositive(double value)
{
    return std::fabs(cutDown(value));
}

// Sets the field from a number when the text exists and its value, made whole
// by toWhole, fits the field's type; otherwise the field keeps its value.
template <typename Int>
void readWhole(const OptionalText &text, Int &field, double (*toWhole)(double) = roundHalfToEven)
{
    if (!text)
        return;
    // toWhole is roundHalfToEven unless the caller passes another; the flags field passes cutDown
    // and shape fields pass cutDownAndMakePositive.
    const double value = toWhole(parseNumber(*text));
    if (fitsIn<Int>(value))
        field = static_cast<Int>(value);
}

void readReal(const OptionalText &text, double &field)
{
    if (text)
        field = parseNumber(*text);
}

void readSingle(const OptionalText &text, float &field)
{
    if (!text)
        return;
    const double value = parseNumber(*text);
    // A value whose magnitude exceeds the largest float is dropped rather than converted; a NaN or
    // infinite value also fails this test, since comparisons with NaN are false.
    if (std::fabs(value) <= std::numeric_limits<float>::max())
        field = static_cast<float>(value);
}

// A layer word; any other text is the middle layer, and a missing element keeps the field.
void readLayer(const OptionalText &text, Layer &field)
{
    if (text)
        field = layerOfWord(*text).value_or(Layer::Middle);
}

// An alignment word; any other text, or none, keeps the field.
void readAlignment(const OptionalText &text, Alignment &field)
{
    if (!text)
        return;
    if (const std::optional<Alignment> value = alignmentOfWord(*text))
        field = *value;
}

// Generic for the settings read by number. The local starts at 0 because readWhole leaves it
// untouched when the element is missing.
template <typename Setting>
void readSetting(const XmlElement &root, const QString &name, ProjectSettings &settings)
{
    int number = 0;
    readWhole(childText(root, name), number);
    // A number out of range, or none (0), changes nothing.
    if (const std::optional<Setting> value = settingOfNumber<Setting>(number))
        settings.choose(*value);
}

void readAviBackground(const XmlElement &root, ProjectSettings &settings)
{
    // Unlike picture file names, this name is not resolved against the project folder: only the
    // separators change, matching the writer, which stores the path as given.
    const OptionalText stored = childText(root, QStringLiteral("avibackground"));
    if (!stored) {
        // The writer puts this element only in the Picture mode, so its absence chooses
        // SameAsColour.
        settings.choose(AviBackground::SameAsColour);
        return;
    }
    // A background picture that cannot be read gives no image and no message.
    const QString path = fromStoredSeparators(*stored);
    settings.avibackground = path;
    settings.aviBackgroundImage = loadPicture(path).image;
    // The Picture mode is chosen even when loading failed, so the path is written again on the
    // next save.
    settings.choose(AviBackground::Picture);
}

// What cannot be read keeps the value of a delivery never chosen.
void readDelivery(const XmlElement &root, ProjectSettings &settings)
{
    const XmlElement element = root.firstChild(QStringLiteral("delivery"));
    if (element.isNull())
        return;
    // Starts from a default Delivery, so each unreadable part keeps its default rather than a
    // stale value.
    Delivery delivery;
    if (const OptionalText size = childText(element, QStringLiteral("size")))
        delivery.size = videoSizeOfKey(*size).value_or(delivery.size);
    // The rate is read only for a size that is not DVD; a DVD size keeps the default rate whatever
    // the file says.
    if (const OptionalText rate = childText(element, QStringLiteral("rate")); rate && !delivery.size.isDvd())
        delivery.rate = videoRateOfKey(*rate);
    if (const OptionalText format = childText(element, QStringLiteral("format")))
        delivery.format = formatOfKey(*format).value_or(delivery.format);
    // The crf goes through a local, so a number outside lowestCrf..highestCrf leaves the default
    // instead of being stored.
    int crf = delivery.crf;
    readWhole(childText(element, QStringLiteral("crf")), crf);
    if (crf >= Delivery::lowestCrf && crf <= Delivery::highestCrf)
        delivery.crf = crf;
    // Presence alone sets these flags; the element's text is not read.
    delivery.transparent = hasChild(element, QStringLiteral("transparent"));
    delivery.interlaced = hasChild(element, QStringLiteral("interlaced"));
    // Assigned only when the delivery element exists, so a project without one keeps the model's
    // delivery as it was.
    settings.delivery = delivery;
}

void readProjectSettings(const XmlElement &root, ProjectSettings &settings)
{
    readSetting<VideoFormat>(root, QStringLiteral("format"), settings);
    readSetting<AspectRatio>(root, QStringLiteral("ratio"), settings);
    readSetting<Background>(root, QStringLiteral("background"), settings);
    readAviBackground(root, settings);
    readSetting<Direction>(root, QStringLiteral("direction"), settings);
    readDelivery(root, settings);
}

// Calls read for the first `limit` elements of that name in the container, with slots 1 upward.
// Stops early when read returns false.
void readElements(const XmlElement &root, const QString &containerName, const QString &elementName, int limit,
                  const std::function<bool(const XmlElement &, int)> &read)
{
    const XmlElement container = root.firstChild(containerName);
    // Elements past the limit are dropped without a message: with a limit of 2 and five elements,
    // slots 1 and 2 get the first two.
    const int count = std::min(container.childCount(elementName), limit);
    for (int index = 0; index < count; ++index) {
        if (!read(container.child(elementName, index), index + 1))
            return;
    }
}

TextMode readTextMode(const XmlElement &element)
{
    TextMode mode;
    // A missing id becomes an empty string, not an error; text fields look modes up by this id.
    mode.id = element.attribute(QStringLiteral("id")).value_or(QString());
    mode.font = childText(element, QStringLiteral("font")).value_or(QString());
    readWhole(childText(element, QStringLiteral("size")), mode.size);
    // Style letters may come in any order and are case-sensitive: "UB" sets bold and underline,
    // while "b" sets nothing.
    const QString style = childText(element, QStringLiteral("style")).value_or(QString());
    mode.bold = style.contains(u'B');
    mode.italic = style.contains(u'I');
    mode.strikethru = style.contains(u'S');
    mode.underline = style.contains(u'U');
    readWhole(childText(element, QStringLiteral("color")), mode.color);
    readAlignment(childText(element, QStringLiteral("alignment")), mode.alignment);
    readWhole(childText(element, QStringLiteral("h")), mode.h);
    readWhole(childText(element, QStringLiteral("h2")), mode.h2);
    readReal(childText(element, QStringLiteral("linespace")), mode.linespace);
    readLayer(childText(element, QStringLiteral("layer")), mode.layer);
    return mode;
}

TextField readTextField(const XmlElement &element)
{
    TextField field;
    // The textmode link is not set here; readTexts resolves it from the id after this call.
    readWhole(element.attribute(QStringLiteral("v")), field.v);
    field.text = childText(element, QStringLiteral("text")).value_or(QString());
    field.credit = creditMarkOfWord(childText(element, QStringLiteral("credit")).value_or(QString()));
    field.hide = hasChild(element, QStringLiteral("hide"));
    return field;
}

QString pictureNotReadMessage(const QString &path, const PictureLoadResult &result)
{
    return QStringLiteral("The picture file '") + path +
           QStringLiteral("' cannot be read and is therefore ignored.") + QStringLiteral("\n(Error: ") +
           QString::number(result.errorNumber) + QStringLiteral(", ") + result.errorDescription + u')';
}

Picture readPicture(const XmlElement &element, const QString &projectPath, Prompter &prompter)
{
    Picture picture;
    readWhole(element.attribute(QStringLiteral("v")), picture.v);
    readWhole(element.attribute(QStringLiteral("h")), picture.h);
    readWhole(childText(element, QStringLiteral("h2")), picture.h2);
    readSingle(childText(element, QStringLiteral("stretch")), picture.stretch);
    const OptionalText stored = childText(element, QStringLiteral("filename"));
    // The name is resolved against the project file, so a relative stored name follows the project
    // folder; a name climbing above the top folder becomes empty.
    if (stored)
        picture.filename = picturePathFromStored(projectPath, *stored);
    const XmlElement crop = element.firstChild(QStringLiteral("croparea"));
    readWhole(crop.attribute(QStringLiteral("x1")), picture.x1);
    readWhole(crop.attribute(QStringLiteral("y1")), picture.y1);
    readWhole(crop.attribute(QStringLiteral("x2")), picture.x2);
    readWhole(crop.attribute(QStringLiteral("y2")), picture.y2);
    const OptionalText transparent = childText(element, QStringLiteral("transparentcolor"));
    // The flag follows the element's presence alone; when its number is unusable the flag is still
    // set and the colour keeps its default.
    picture.hasTransparentColor = transparent.has_value();
    readWhole(transparent, picture.transparentcolor);
    readLayer(childText(element, QStringLiteral("layer")), picture.layer);
    // flags is made whole with cutDown instead of rounding.
    readWhole(childText(element, QStringLiteral("flags")), picture.flags, cutDown);
    picture.hide = hasChild(element, QStringLiteral("hide"));
    // A name that leads nowhere reads no picture and says nothing.
    if (!picture.filename.isEmpty()) {
        // Decoding happens here, once per picture element, so every readable picture is decoded
        // before readProject returns.
        PictureLoadResult loaded = loadPicture(picture.filename);
        if (loaded.ok())
            picture.image = std::move(loaded.image);
        else
            prompter.warning(pictureNotReadMessage(picture.filename, loaded));
    }
    return picture;
}

Shape readShape(const XmlElement &element)
{
    Shape shape;
    readWhole(element.attribute(QStringLiteral("v")), shape.v);
    readWhole(element.attribute(QStringLiteral("h")), shape.h);
    readWhole(childText(element, QStringLiteral("width")), shape.width);
    readWhole(childText(element, QStringLiteral("height")), shape.height);
    const auto readPositive = [&](const QString &name, auto &field) {
        readWhole(childText(element, name), field, cutDownAndMakePositive);
    };
    // Any number that fits is kept, also one without a value (see ShapeType).
    const auto readNumbered = [&](const QString &name, auto &field) {
        // type and drawmode are read through an int16 that starts from their current value, so a
        // missing element keeps the default and a number that does not fit an int16 leaves it; the
        // sign is dropped as for the other shape fields.
        auto number = static_cast<std::int16_t>(field);
        readPositive(name, number);
        field = static_cast<std::remove_reference_t<decltype(field)>>(number);
    };
    readNumbered(QStringLiteral("type"), shape.type);
    readNumbered(QStringLiteral("drawmode"), shape.drawmode);
    readPositive(QStringLiteral("borderstyle"), shape.borderstyle);
    readPositive(QStringLiteral("fillstyle"), shape.fillstyle);
    readLayer(childText(element, QStringLiteral("layer")), shape.layer);
    readPositive(QStringLiteral("borderwidth"), shape.borderwidth);
    readPositive(QStringLiteral("borderrounding"), shape.borderrounding);
    readPositive(QStringLiteral("bordercolor"), shape.bordercolor);
    readPositive(QStringLiteral("fillcolor"), shape.fillcolor);
    shape.hide = hasChild(element, QStringLiteral("hide"));
    return shape;
}

PanControl readPanControl(const XmlElement &element)
{
    PanControl pan;
    const OptionalText v = element.attribute(QStringLiteral("v"));
    // Comparing the optional with the word is false when the attribute is missing; readWhole then
    // leaves v unchanged.
    if (v == QStringLiteral("initial"))
        pan.v = initialPanPosition;
    else
        readWhole(v, pan.v);
    readReal(childText(element, QStringLiteral("pause")), pan.pause);
    readReal(childText(element, QStringLiteral("acc")), pan.acc);
    readReal(childText(element, QStringLiteral("vel")), pan.vel);
    readReal(childText(element, QStringLiteral("dec")), pan.dec);
    pan.hide = hasChild(element, QStringLiteral("hide"));
    return pan;
}

// The text modes and text fields; false when a text field names an unknown text mode.
bool readTexts(const XmlElement &root, CreditsModel &model, Prompter &prompter)
{
    // Text modes are read before text fields because each field is matched to a mode by id through
    // findTextMode.
    readElements(root, QStringLiteral("textmodes"), QStringLiteral("textmode"),
                 CreditsModel::TextModeTable::capacity, [&](const XmlElement &element, int slot) {
                     model.textModes.store(slot, readTextMode(element));
                     return true;
                 });
    bool allFound = true;
    readElements(root, QStringLiteral("textfields"), QStringLiteral("textfield"),
                 CreditsModel::TextFieldTable::capacity, [&](const XmlElement &element, int slot) {
                     const QString id = childText(element, QStringLiteral("textmode")).value_or(QString());
                     TextField field = readTextField(element);
                     // A result of 0 is taken as not found; the slots stored above start at 1, so
                     // 0 never names a mode read here.
                     field.textmode = static_cast<std::int16_t>(model.findTextMode(id));
                     if (field.textmode == 0) {
                         prompter.error(QStringLiteral("Corrupt modell file. Text mode '") + id +
                                        QStringLiteral("' is not found. Loading interrupted."));
                         allFound = false;
                         // Returning false stops readElements; fields already stored stay until
                         // readDocument resets the model.
                         return false;
                     }
                     model.textFields.store(slot, std::move(field));
                     return true;
                 });
    return allFound;
}

void readDrawnEntities(const XmlElement &root, const QString &projectPath, CreditsModel &model,
                       Prompter &prompter)
{
    readElements(root, QStringLiteral("pictures"), QStringLiteral("picture"),
                 CreditsModel::PictureTable::capacity, [&](const XmlElement &element, int slot) {
                     // Pictures get the project path so that their stored names resolve against
                     // the project folder.
                     model.pictures.store(slot, readPicture(element, projectPath, prompter));
                     return true;
                 });
    readElements(root, QStringLiteral("shapes"), QStringLiteral("shape"), CreditsModel::ShapeTable::capacity,
                 [&](const XmlElement &element, int slot) {
                     model.shapes.store(slot, readShape(element));
                     return true;
                 });
    readElements(root, QStringLiteral("pancontrols"), QStringLiteral("pancontrol"),
                 CreditsModel::PanControlTable::capacity, [&](const XmlElement &element, int slot) {
                     model.panControls.store(slot, readPanControl(element));
                     return true;
                 });
}

// The link of the marked text fields; a project without one has none.
std::optional<CreditsLink> readCreditsLink(const XmlElement &root, const QString &projectPath)
{
    const XmlElement element = root.firstChild(QStringLiteral("creditslink"));
    if (element.isNull())
        return std::nullopt;
    const std::array<QString, 3> &parts = creditPartWords();
    CreditsLink link;
    // A missing file element gives an empty name, and picturePathFromStored returns an empty path
    // for it, since its first component is empty.
    link.file =
        picturePathFromStored(projectPath, childText(element, QStringLiteral("file")).value_or(QString()));
    link.sheet = childText(element, QStringLiteral("sheet")).value_or(QString());
    const XmlElement columns = element.firstChild(QStringLiteral("columns"));
    const XmlElement modes = element.firstChild(QStringLiteral("textmodes"));
    // creditPartWords supplies three part names; index i of columns and modeIds belongs to the
    // i-th word, each read from an attribute of that name.
    for (std::size_t part = 0; part < parts.size(); ++part) {
        readWhole(columns.attribute(parts[part]), link.columns[part]);
        link.modeIds[part] = modes.attribute(parts[part]).value_or(QString());
    }
    readWhole(childText(element, QStringLiteral("start")), link.start);
    readWhole(childText(element, QStringLiteral("gap")), link.gap);
    return link;
}

QString notValidMessage(const QString &path)
{
    return QStringLiteral("The file '") + path +
           QStringLiteral("' cannot be loaded as it is not a valid Quillaby project file.");
}

ReadOutcome readDocument(const QString &path, CreditsModel &model, Prompter &prompter)
{
    const std::unique_ptr<XmlDocument> document = XmlDocument::load(path);
    const XmlElement root = document->root();
    // The name check is case-sensitive; a null root or any other root name counts as not valid.
    if (root.isNull() || root.name() != QStringLiteral("QUILLABY")) {
        prompter.warning(notValidMessage(path));
        return ReadOutcome::NotValid;
    }
    const QString version = root.attribute(QStringLiteral("version")).value_or(QString());
    // The version is compared as a number, not as text, so it passes whenever parseNumber gives 1.
    if (parseNumber(version) != 1) {
        prompter.warning(
            QStringLiteral("This revision of Quillaby cannot handle a project file of version ") + version +
            u'.');
        return ReadOutcome::UnsupportedVersion;
    }
    readProjectSettings(root, model.settings);
    if (!readTexts(root, model, prompter)) {
        // The reset also discards the settings read just before, so nothing of a rejected file
        // stays in the model.
        model.reset();
        return ReadOutcome::UnknownTextMode;
    }
    // Drawn entities and the credits link get the file's own path for resolving relative names.
    readDrawnEntities(root, path, model, prompter);
    model.creditsLink = readCreditsLink(root, path);
    return ReadOutcome::Read;
}

} // namespace

ReadOutcome readProject(const QString &path, CreditsModel &model, Prompter &prompter)
{
    // Only bad_alloc is caught; other exceptions pass to the caller.
    try {
        return readDocument(path, model, prompter);
    } catch (const std::bad_alloc &) {
        // A value too large for the memory left: nothing of the file is kept.
        model.reset();
        prompter.warning(notValidMessage(path));
        return ReadOutcome::OutOfMemory;
    }
}

} // namespace quillaby

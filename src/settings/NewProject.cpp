#include "NewProject.h"

#include "SettingsFile.h"
#include "model/ParseNumber.h"
#include "model/Rounding.h"
#include "model/SettingChoices.h"
#include "model/ShapeChoices.h"

#include <cmath>
#include <limits>

namespace quillaby {

namespace {

// Reads keys in the order they are asked for; with a file to complete, a
// missing key is added to it with its default, so that the file lists every key.
class KeyReader
{
public:
    KeyReader(const SettingsFile &file, SettingsFile *completing) : m_file(file), m_completing(completing) {}

    QString text(const QString &key, const QString &defaultValue)
    {
        return m_completing ? m_completing->readCreating(key, defaultValue) : m_file.read(key, defaultValue);
    }

    double number(const QString &key, const QString &defaultValue)
    {
        return parseNumber(text(key, defaultValue));
    }

    // The number cut down to a whole number; none when it does not fit an int.
    std::optional<int> wholeNumber(const QString &key, const QString &defaultValue)
    {
        const double value = cutDown(number(key, defaultValue));
        if (!fitsIn<int>(value))
            return std::nullopt;
        return static_cast<int>(value);
    }

    // The setting's value of that number, when it has one.
    template <typename Setting>
    std::optional<Setting> setting(const QString &key, const QString &defaultValue)
    {
        const std::optional<int> value = wholeNumber(key, defaultValue);
        return value ? settingOfNumber<Setting>(*value) : std::nullopt;
    }

    double absolute(const QString &key, const QString &defaultValue)
    {
        return std::fabs(number(key, defaultValue));
    }

    // A colour swatch takes the absolute value; one beyond 32 bits keeps the default colour.
    Colour colour(const QString &key, Colour defaultColour)
    {
        const std::optional<std::int32_t> value =
            toInt32(roundHalfToEven(absolute(key, QString::number(defaultColour))));
        return value.value_or(defaultColour);
    }

    // The option of that number, when the group has it.
    std::optional<int> option(const QString &key, const QString &defaultValue, int lastOption)
    {
        const std::optional<int> value = wholeNumber(key, defaultValue);
        if (!value || *value < 0 || *value > lastOption)
            return std::nullopt;
        return value;
    }

    // The list entry whose value is that number, when the list has one.
    std::optional<int> choice(const QString &key, const QString &defaultValue, ShapeChoice list)
    {
        const std::optional<int> value = wholeNumber(key, defaultValue);
        if (!value || shapeChoicePosition(list, *value) < 0)
            return std::nullopt;
        return value;
    }

private:
    const SettingsFile &m_file;
    SettingsFile *m_completing;
};

void readProjectSettings(KeyReader &keys, NewProjectDefaults &defaults)
{
    defaults.format = keys.setting<VideoFormat>(QStringLiteral("format"), QStringLiteral("1"));
    defaults.ratio = keys.setting<AspectRatio>(QStringLiteral("ratio"), QStringLiteral("2"));
    defaults.background = keys.setting<Background>(QStringLiteral("background"), QStringLiteral("2"));
    defaults.direction = keys.setting<Direction>(QStringLiteral("direction"), QStringLiteral("1"));
}

// In the order of the file's keys: a new file lists them in this order.
EditorDefaults readEditorDefaults(KeyReader &keys)
{
    EditorDefaults editor;
    editor.linespace = keys.absolute(QStringLiteral("linespace"), QStringLiteral("1"));
    editor.font = keys.text(QStringLiteral("font"), QStringLiteral("Times New Roman"));
    editor.size = keys.absolute(QStringLiteral("size"), QStringLiteral("14"));
    const QString style = keys.text(QStringLiteral("style"), QStringLiteral("B"));
    editor.bold = style.contains(u'B');
    editor.italic = style.contains(u'I');
    editor.strikethru = style.contains(u'S');
    editor.underline = style.contains(u'U');
    editor.color = keys.colour(QStringLiteral("color"), 65535);
    editor.alignment =
        keys.option(QStringLiteral("alignment"), QStringLiteral("1"), numberOf(Alignment::Justify));
    editor.layer = keys.option(QStringLiteral("layer"), QStringLiteral("1"), numberOf(Layer::Back));
    editor.piclayer = keys.option(QStringLiteral("piclayer"), QStringLiteral("1"), numberOf(Layer::Back));
    editor.shapelayer = keys.option(QStringLiteral("shapelayer"), QStringLiteral("1"), numberOf(Layer::Back));
    editor.type = keys.choice(QStringLiteral("type"), QStringLiteral("1"), ShapeChoice::Type);
    editor.borderstyle =
        keys.choice(QStringLiteral("borderstyle"), QStringLiteral("0"), ShapeChoice::BorderStyle);
    editor.borderwidth = keys.absolute(QStringLiteral("borderwidth"), QStringLiteral("1"));
    editor.borderrounding = keys.absolute(QStringLiteral("borderrounding"), QStringLiteral("10"));
    editor.bordercolor = keys.colour(QStringLiteral("bordercolor"), 0);
    editor.fillstyle = keys.choice(QStringLiteral("fillstyle"), QStringLiteral("0"), ShapeChoice::FillStyle);
    editor.fillcolor = keys.colour(QStringLiteral("fillcolor"), 16776960);
    editor.panpause = keys.absolute(QStringLiteral("panpause"), QStringLiteral("0"));
    editor.panacc = keys.absolute(QStringLiteral("panacc"), QStringLiteral("1"));
    editor.panvel = keys.absolute(QStringLiteral("panvel"), QStringLiteral("100"));
    editor.pandec = keys.absolute(QStringLiteral("pandec"), QStringLiteral("1"));
    return editor;
}

// The version key comes first; a file of a later version is read but not completed.
NewProjectDefaults readDefaults(const SettingsFile &file, SettingsFile *completing)
{
    const QString version = completing
                                ? completing->readCreating(QStringLiteral("version"), QStringLiteral("1"))
                                : file.read(QStringLiteral("version"), QStringLiteral("1"));
    const bool laterVersion = cutDown(parseNumber(version)) > 1;
    KeyReader keys(file, laterVersion ? nullptr : completing);
    NewProjectDefaults defaults;
    readProjectSettings(keys, defaults);
    defaults.editor = readEditorDefaults(keys);
    return defaults;
}

} // namespace

NewProjectDefaults readNewProjectDefaults(const SettingsFile &settings)
{
    return readDefaults(settings, nullptr);
}

NewProjectDefaults completeNewProjectDefaults(SettingsFile &settings)
{
    return readDefaults(settings, &settings);
}

void startNewProject(CreditsModel &model, const NewProjectDefaults &defaults)
{
    const auto choose = [&model](const auto &value) {
        if (value)
            model.settings.choose(*value);
    };
    choose(defaults.format);
    choose(defaults.ratio);
    choose(defaults.background);
    choose(defaults.direction);
    model.settings.choose(AviBackground::SameAsColour);
    model.settings.delivery.reset();
    model.reset();
}

QString newProjectStatusText()
{
    return QStringLiteral("   Contents cleared.");
}

} // namespace quillaby

#include "SettingsMenu.h"

#include "MenuItems.h"
#include "document/ProjectDocument.h"
#include "model/SettingChoices.h"
#include "platform/PictureLoader.h"
#include "ui/dialogs/FileDialog.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

namespace quillaby {

namespace {

QMenu *addSubmenu(QMenu *menu, const QString &name, const QString &caption)
{
    QMenu *submenu = menu->addMenu(caption);
    submenu->setObjectName(name);
    return submenu;
}

// The step of choosing an AVI background mode: "AVI Background Color" or "AVI Background Picture".
QString aviBackgroundStepText(AviBackground mode)
{
    return QStringLiteral("AVI Background ") + settingName(mode);
}

QString captionOf(AviBackground mode)
{
    return textOf(settingChoices<AviBackground>(), &SettingChoice<AviBackground>::caption, mode);
}

// Checks the item of the setting's value.
template <typename Setting> void checkValue(QActionGroup *group, Setting value)
{
    const QList<QAction *> items = group->actions();
    const qsizetype position = positionOf(settingChoices<Setting>(), value);
    for (qsizetype i = 0; i < items.size(); ++i)
        items[i]->setChecked(i == position);
}

} // namespace

SettingsMenu::SettingsMenu(ProjectDocument &document, Prompter &prompter, FileDialog &fileDialog,
                           QWidget *parent)
    : QObject(parent), m_document(document), m_prompter(prompter), m_fileDialog(fileDialog),
      m_menu(new QMenu(QStringLiteral("&Settings"), parent))
{
    m_menu->setObjectName(QStringLiteral("menuSettings"));
    m_formats =
        createSettingMenu<VideoFormat>(QStringLiteral("menuVideoFormat"), QStringLiteral("Video &Format"),
                                       QStringLiteral("menuVF_"), QStringLiteral("Format "));
    m_ratios =
        createSettingMenu<AspectRatio>(QStringLiteral("menuAspectRatio"), QStringLiteral("Aspect &Ratio"),
                                       QStringLiteral("menuR_"), QStringLiteral("Aspect Ratio "));
    m_backgrounds =
        createSettingMenu<Background>(QStringLiteral("menuBackground"), QStringLiteral("&Background Color"),
                                      QStringLiteral("menuB_"), QStringLiteral("Background "));
    createAviBackgroundMenu();
    m_directions =
        createSettingMenu<Direction>(QStringLiteral("menuRollDirection"), QStringLiteral("Roll &Direction"),
                                     QStringLiteral("menuD_"), QStringLiteral("Roll Direction "));
    m_separateWindow = addMenuItem(m_menu, QStringLiteral("menuV"), QStringLiteral("Separate &View Window"));
    m_separateWindow->setCheckable(true);
    connect(m_separateWindow, &QAction::triggered, this, &SettingsMenu::separateWindowToggled);
    connect(&m_document, &ProjectDocument::settingsChanged, this, &SettingsMenu::settingsChanged);
    connect(&m_document, &ProjectDocument::reset, this, &SettingsMenu::showSettings);
    showSettings();
}

template <typename Setting>
QActionGroup *SettingsMenu::createSettingMenu(const QString &name, const QString &caption,
                                              const QString &itemPrefix, const QString &stepKind)
{
    QMenu *menu = addSubmenu(m_menu, name, caption);
    auto *group = new QActionGroup(this);
    const std::span<const SettingChoice<Setting>> choices = settingChoices<Setting>();
    for (std::size_t i = 0; i < choices.size(); ++i) {
        QAction *item =
            addMenuItem(menu, itemPrefix + QString::number(i), QString::fromLatin1(choices[i].caption));
        item->setCheckable(true);
        group->addAction(item);
        const Setting value = choices[i].value;
        const QString text = stepKind + settingName(value);
        connect(item, &QAction::triggered, this, [this, text, value] {
            change(text, [value](ProjectSettings &settings) { return settings.choose(value); });
        });
    }
    return group;
}

void SettingsMenu::createAviBackgroundMenu()
{
    QMenu *menu = addSubmenu(m_menu, QStringLiteral("menuAviBackground"), QStringLiteral("&AVI Background"));
    auto *group = new QActionGroup(this);
    m_sameAsBackground = addMenuItem(menu, QStringLiteral("menuAn"), captionOf(AviBackground::SameAsColour));
    m_pictureFile = addMenuItem(menu, QStringLiteral("menuAp"), captionOf(AviBackground::Picture));
    for (QAction *item : {m_sameAsBackground, m_pictureFile}) {
        item->setCheckable(true);
        group->addAction(item);
    }
    menu->addSeparator();
    QAction *specify =
        addMenuItem(menu, QStringLiteral("menuAe"), QStringLiteral("&specify picture file..."));
    connect(m_sameAsBackground, &QAction::triggered, this,
            [this] { chooseAviBackground(AviBackground::SameAsColour); });
    connect(m_pictureFile, &QAction::triggered, this,
            [this] { chooseAviBackground(AviBackground::Picture); });
    connect(specify, &QAction::triggered, this, &SettingsMenu::specifyPictureFile);
}

void SettingsMenu::showSettings()
{
    const ProjectSettings &settings = m_document.model().settings;
    checkValue(m_formats, settings.format);
    checkValue(m_ratios, settings.ratio);
    checkValue(m_backgrounds, settings.background);
    checkValue(m_directions, settings.direction);
    m_sameAsBackground->setChecked(settings.aviBackgroundMode == AviBackground::SameAsColour);
    m_pictureFile->setChecked(settings.aviBackgroundMode == AviBackground::Picture);
    m_pictureFile->setVisible(!settings.avibackground.isEmpty());
    if (!settings.avibackground.isEmpty())
        m_pictureFile->setText(pictureItemCaption(settings.avibackground));
}

QString SettingsMenu::pictureItemCaption(const QString &path)
{
    QString shown = path;
    shown.replace(u'&', QStringLiteral("&&"));
    return QStringLiteral("&2 picture file: ") + shown;
}

void SettingsMenu::chooseAviBackground(AviBackground mode)
{
    change(aviBackgroundStepText(mode), [mode](ProjectSettings &settings) { return settings.choose(mode); });
}

void SettingsMenu::specifyPictureFile()
{
    m_fileDialog.setName(m_document.model().settings.avibackground);
    const std::optional<FileChoice> choice = m_fileDialog.open(FileKind::Picture);
    if (!choice)
        return;
    // The picture is decoded before the step; one that cannot be decoded is
    // reported and the AVI background falls back to the background colour,
    // keeping the picture known before.
    const QString path = choice->path;
    const PictureLoadResult loaded = loadPicture(path);
    if (!loaded.ok())
        m_prompter.warning(notAPictureMessage(path));
    const auto specify = [&path, &loaded](ProjectSettings &settings) {
        return loaded.ok() ? settings.specifyAviBackground(path, loaded.image)
                           : settings.choose(AviBackground::SameAsColour);
    };
    // A picture that cannot be read falls back to the background colour, which then names the step.
    const auto text = [](const ProjectSettings &after) {
        return aviBackgroundStepText(after.aviBackgroundMode);
    };
    if (!m_document.changeSettings(specify, text))
        showSettings();
}

void SettingsMenu::change(const QString &text, const std::function<bool(ProjectSettings &)> &change)
{
    if (!m_document.changeSettings(change, [&text](const ProjectSettings &) { return text; }))
        showSettings();
}

void SettingsMenu::settingsChanged(SettingChanges what)
{
    showSettings();
    if (what & (SettingChange::Format | SettingChange::Ratio))
        Q_EMIT viewLayoutChanged();
    if (what & SettingChange::Background)
        Q_EMIT backgroundChanged();
}

QString SettingsMenu::notAPictureMessage(const QString &path)
{
    return path + QStringLiteral(" is not a valid picture format.");
}

} // namespace quillaby

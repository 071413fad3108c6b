#include "SettingsMenu.h"

#include "MenuItems.h"
#include "document/ProjectDocument.h"
#include "document/SettingsCommands.h"
#include "model/SettingChoices.h"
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
    m_formats = createSettingMenu(QStringLiteral("menuVideoFormat"), QStringLiteral("Video &Format"),
                                  QStringLiteral("menuVF_"), QStringLiteral("Format "), chooseVideoFormat);
    m_ratios =
        createSettingMenu(QStringLiteral("menuAspectRatio"), QStringLiteral("Aspect &Ratio"),
                          QStringLiteral("menuR_"), QStringLiteral("Aspect Ratio "), chooseAspectRatio);
    m_backgrounds = createSettingMenu(QStringLiteral("menuBackground"), QStringLiteral("&Background Color"),
                                      QStringLiteral("menuB_"), QStringLiteral("Background "),
                                      quillaby::chooseBackground);
    createAviBackgroundMenu();
    m_directions =
        createSettingMenu(QStringLiteral("menuRollDirection"), QStringLiteral("Roll &Direction"),
                          QStringLiteral("menuD_"), QStringLiteral("Roll Direction "), chooseRollDirection);
    m_separateWindow = addMenuItem(m_menu, QStringLiteral("menuV"), QStringLiteral("Separate &View Window"));
    m_separateWindow->setCheckable(true);
    connect(m_separateWindow, &QAction::triggered, this, &SettingsMenu::separateWindowToggled);
    connect(&m_document, &ProjectDocument::settingsChanged, this, &SettingsMenu::settingsChanged);
    connect(&m_document, &ProjectDocument::reset, this, &SettingsMenu::showSettings);
    showSettings();
}

template <typename Setting>
QActionGroup *SettingsMenu::createSettingMenu(const QString &name, const QString &caption,
                                              const QString &itemPrefix, const QString &stepKind,
                                              bool (*choose)(CreditsModel &, Setting))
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
        connect(item, &QAction::triggered, this, [this, text, value, choose] {
            change(text, [value, choose](CreditsModel &model) { return choose(model, value); });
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
    connect(m_sameAsBackground, &QAction::triggered, this, &SettingsMenu::chooseSameAsBackground);
    connect(m_pictureFile, &QAction::triggered, this, &SettingsMenu::choosePictureFile);
    connect(specify, &QAction::triggered, this, &SettingsMenu::specifyPictureFile);
}

void SettingsMenu::showSettings()
{
    const ProjectSettings &settings = m_document.model().settings;
    m_shown = settings;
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

void SettingsMenu::chooseSameAsBackground()
{
    change(aviBackgroundStepText(AviBackground::SameAsColour), chooseAviBackgroundColour);
}

void SettingsMenu::choosePictureFile()
{
    change(aviBackgroundStepText(AviBackground::Picture), chooseAviBackgroundPicture);
}

void SettingsMenu::specifyPictureFile()
{
    m_fileDialog.setName(m_document.model().settings.avibackground);
    const std::optional<FileChoice> choice = m_fileDialog.open(FileKind::Picture);
    if (!choice)
        return;
    const QString path = choice->path;
    const auto specify = [this, &path](CreditsModel &model) {
        return specifyAviBackgroundFile(model, path, m_prompter);
    };
    // A picture that cannot be read falls back to the background colour, which then names the step.
    const auto text = [](const ProjectSettings &after) {
        return aviBackgroundStepText(after.aviBackgroundMode);
    };
    if (!m_document.changeSettings(specify, text))
        showSettings();
}

void SettingsMenu::change(const QString &text, const std::function<bool(CreditsModel &)> &change)
{
    if (!m_document.changeSettings(change, [&text](const ProjectSettings &) { return text; }))
        showSettings();
}

void SettingsMenu::settingsChanged()
{
    const ProjectSettings &now = m_document.model().settings;
    const bool layoutChanged = now.format != m_shown.format || now.ratio != m_shown.ratio;
    const bool backgroundChanged = now.background != m_shown.background;
    showSettings();
    if (layoutChanged)
        Q_EMIT viewLayoutChanged();
    if (backgroundChanged)
        Q_EMIT this->backgroundChanged();
}

} // namespace quillaby

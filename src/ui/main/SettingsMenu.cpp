#include "SettingsMenu.h"

#include "MenuItems.h"
#include "document/ProjectDocument.h"
#include "document/SettingsCommands.h"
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

// Checks the item of a group for a 1-based setting value.
void checkValue(QActionGroup *group, int value)
{
    const QList<QAction *> items = group->actions();
    for (qsizetype i = 0; i < items.size(); ++i)
        items[i]->setChecked(i + 1 == value);
}

} // namespace

SettingsMenu::SettingsMenu(ProjectDocument &document, Prompter &prompter, FileDialog &fileDialog,
                           QWidget *parent)
    : QObject(parent), m_document(document), m_prompter(prompter), m_fileDialog(fileDialog),
      m_menu(new QMenu(QStringLiteral("&Settings"), parent))
{
    m_menu->setObjectName(QStringLiteral("menuSettings"));
    createVideoFormatMenu();
    createAspectRatioMenu();
    createBackgroundMenu();
    createAviBackgroundMenu();
    createRollDirectionMenu();
    m_separateWindow = addMenuItem(m_menu, QStringLiteral("menuV"), QStringLiteral("Separate &View Window"));
    m_separateWindow->setCheckable(true);
    connect(m_separateWindow, &QAction::triggered, this, &SettingsMenu::separateWindowToggled);
    connect(&m_document, &ProjectDocument::settingsChanged, this, &SettingsMenu::settingsChanged);
    showSettings();
}

QActionGroup *SettingsMenu::createGroup(QMenu *menu, const QString &namePrefix, const QStringList &captions,
                                        void (SettingsMenu::*chosen)(int))
{
    auto *group = new QActionGroup(this);
    for (qsizetype i = 0; i < captions.size(); ++i) {
        QAction *item = addMenuItem(menu, namePrefix + QString::number(i), captions[i]);
        item->setCheckable(true);
        group->addAction(item);
        const int index = static_cast<int>(i);
        connect(item, &QAction::triggered, this, [this, chosen, index] { (this->*chosen)(index); });
    }
    return group;
}

void SettingsMenu::createVideoFormatMenu()
{
    QMenu *menu = addSubmenu(m_menu, QStringLiteral("menuVideoFormat"), QStringLiteral("Video &Format"));
    m_formats = createGroup(menu, QStringLiteral("menuVF_"),
                            {QStringLiteral("&1 PAL DVD (720 x 576, 25 fps)"),
                             QStringLiteral("&2 NTSC DVD (720 x 480, 29.97 fps)"),
                             QStringLiteral("&3 NTSC DVD film rate (720 x 480, 23.976 fps)")},
                            &SettingsMenu::chooseFormat);
}

void SettingsMenu::createAspectRatioMenu()
{
    QMenu *menu = addSubmenu(m_menu, QStringLiteral("menuAspectRatio"), QStringLiteral("Aspect &Ratio"));
    m_ratios = createGroup(menu, QStringLiteral("menuR_"),
                           {QStringLiteral("&1 original (4:3)"), QStringLiteral("&2 widescreen (16:9)")},
                           &SettingsMenu::chooseRatio);
}

void SettingsMenu::createBackgroundMenu()
{
    QMenu *menu = addSubmenu(m_menu, QStringLiteral("menuBackground"), QStringLiteral("&Background Color"));
    m_backgrounds =
        createGroup(menu, QStringLiteral("menuB_"),
                    {QStringLiteral("&1 black"), QStringLiteral("&2 blue"), QStringLiteral("&3 red"),
                     QStringLiteral("&4 green"), QStringLiteral("&5 white")},
                    &SettingsMenu::chooseBackground);
}

void SettingsMenu::createAviBackgroundMenu()
{
    QMenu *menu = addSubmenu(m_menu, QStringLiteral("menuAviBackground"), QStringLiteral("&AVI Background"));
    auto *group = new QActionGroup(this);
    m_sameAsBackground =
        addMenuItem(menu, QStringLiteral("menuAn"), QStringLiteral("&1 same as background color"));
    m_pictureFile = addMenuItem(menu, QStringLiteral("menuAp"), QStringLiteral("&2 <picture file>"));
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

void SettingsMenu::createRollDirectionMenu()
{
    QMenu *menu = addSubmenu(m_menu, QStringLiteral("menuRollDirection"), QStringLiteral("Roll &Direction"));
    m_directions = createGroup(menu, QStringLiteral("menuD_"),
                               {QStringLiteral("&1 normal"), QStringLiteral("&2 reverse")},
                               &SettingsMenu::chooseDirection);
}

void SettingsMenu::showSettings()
{
    const ProjectSettings &settings = m_document.model().settings;
    m_shown = settings;
    checkValue(m_formats, settings.format);
    checkValue(m_ratios, settings.ratio);
    checkValue(m_backgrounds, settings.background);
    checkValue(m_directions, settings.direction);
    m_sameAsBackground->setChecked(settings.aviBackgroundMode == AviBackgroundSameAsColour);
    m_pictureFile->setChecked(settings.aviBackgroundMode == AviBackgroundPicture);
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

QString SettingsMenu::formatStepText(int format)
{
    static const QStringList names{QStringLiteral("PAL"), QStringLiteral("NTSC"),
                                   QStringLiteral("NTSC Film")};
    return QStringLiteral("Format ") + names.value(format - 1);
}

QString SettingsMenu::ratioStepText(int ratio)
{
    return QStringLiteral("Aspect Ratio ") +
           (ratio == Ratio4x3 ? QStringLiteral("4:3") : QStringLiteral("16:9"));
}

QString SettingsMenu::backgroundStepText(int background)
{
    static const QStringList names{QStringLiteral("Black"), QStringLiteral("Blue"), QStringLiteral("Red"),
                                   QStringLiteral("Green"), QStringLiteral("White")};
    return QStringLiteral("Background ") + names.value(background - 1);
}

QString SettingsMenu::directionStepText(int direction)
{
    return QStringLiteral("Roll Direction ") +
           (direction == DirectionReverse ? QStringLiteral("Reverse") : QStringLiteral("Normal"));
}

QString SettingsMenu::aviBackgroundStepText(int mode)
{
    return QStringLiteral("AVI Background ") +
           (mode == AviBackgroundPicture ? QStringLiteral("Picture") : QStringLiteral("Color"));
}

void SettingsMenu::chooseFormat(int index)
{
    const int format = index + 1;
    change(formatStepText(format),
           [format](CreditsModel &model) { return chooseVideoFormat(model, format); });
}

void SettingsMenu::chooseRatio(int index)
{
    const int ratio = index + 1;
    change(ratioStepText(ratio), [ratio](CreditsModel &model) { return chooseAspectRatio(model, ratio); });
}

void SettingsMenu::chooseBackground(int index)
{
    const int background = index + 1;
    change(backgroundStepText(background),
           [background](CreditsModel &model) { return quillaby::chooseBackground(model, background); });
}

void SettingsMenu::chooseDirection(int index)
{
    const int direction = index + 1;
    change(directionStepText(direction),
           [direction](CreditsModel &model) { return chooseRollDirection(model, direction); });
}

void SettingsMenu::chooseSameAsBackground()
{
    change(aviBackgroundStepText(AviBackgroundSameAsColour), chooseAviBackgroundColour);
}

void SettingsMenu::choosePictureFile()
{
    change(aviBackgroundStepText(AviBackgroundPicture), chooseAviBackgroundPicture);
}

void SettingsMenu::specifyPictureFile()
{
    m_fileDialog.setName(m_document.model().settings.avibackground);
    const std::optional<FileChoice> choice = m_fileDialog.open(QString(), pictureFilter);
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

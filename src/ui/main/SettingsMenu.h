#pragma once

#include "model/ProjectSettings.h"

#include <QObject>
#include <functional>

class QAction;
class QActionGroup;
class QMenu;
class QWidget;

namespace quillaby {

class FileDialog;
class ProjectDocument;
class Prompter;

// The Settings menu: video format (menuVF_0..2), aspect ratio (menuR_0..1),
// background colour (menuB_0..4), AVI background (menuAn, menuAp, menuAe),
// roll direction (menuD_0..1) and "Separate &View Window" (menuV). In each
// group the checked item is the project's value. Choosing the checked item
// changes nothing; any other choice is a step of the project's document. The
// menu follows the document's settings, also when a step is undone, and
// announces what the window must lay out or redraw.
class SettingsMenu : public QObject
{
    Q_OBJECT

public:
    // The menu is a child of parent, the window whose menu bar shows it.
    SettingsMenu(ProjectDocument &document, Prompter &prompter, FileDialog &fileDialog, QWidget *parent);

    QMenu *menu() const { return m_menu; }
    QAction *separateWindow() const { return m_separateWindow; }

    // Checks, shows and captions the items as the project's settings are.
    void showSettings();

    // "&2 picture file: " and the path, an "&" in it shown as written.
    static QString pictureItemCaption(const QString &path);
    // "<path> is not a valid picture format."
    static QString notAPictureMessage(const QString &path);

Q_SIGNALS:
    // The format or the aspect ratio changed: the view is laid out again and redrawn.
    void viewLayoutChanged();
    // The background colour changed: the views take it and the model is redrawn.
    void backgroundChanged();
    void separateWindowToggled(bool on);

private:
    // A submenu with an item for each value of the setting (prefix0, prefix1, ...);
    // choosing one is the step "<stepKind> <value's name>", e.g. "Format PAL".
    template <typename Setting>
    QActionGroup *createSettingMenu(const QString &name, const QString &caption, const QString &itemPrefix,
                                    const QString &stepKind);
    void createAviBackgroundMenu();

    void chooseAviBackground(AviBackground mode);
    void specifyPictureFile();
    // Makes the change a step named text; the menu shows the settings as they are either way.
    void change(const QString &text, const std::function<bool(ProjectSettings &)> &change);
    // The document's settings changed: the menu shows them and announces what follows.
    void settingsChanged(SettingChanges what);

    ProjectDocument &m_document;
    Prompter &m_prompter;
    FileDialog &m_fileDialog;
    QMenu *m_menu;
    QActionGroup *m_formats = nullptr;
    QActionGroup *m_ratios = nullptr;
    QActionGroup *m_backgrounds = nullptr;
    QActionGroup *m_directions = nullptr;
    QAction *m_sameAsBackground = nullptr;
    QAction *m_pictureFile = nullptr;
    QAction *m_separateWindow = nullptr;
};

} // namespace quillaby

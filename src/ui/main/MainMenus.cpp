/*
 * Builds the main window's menu bar and records every menu and item it makes in a MainMenus, so
 * other code can connect, enable and show them later. createMainMenus calls one builder per menu
 * in the order the bar shows them, and puts the settings menu, which is made elsewhere and passed
 * in, between View and Tools. Each item goes through addMenuItem with an object name, a caption
 * and an optional shortcut. Some items start disabled, hidden or checked, and their later state is
 * set by whoever holds the returned MainMenus.
 */
#include "MainMenus.h"

#include "MenuItems.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

namespace quillaby {

namespace {

// The menu is made by the bar from its caption, so it belongs to the bar; the object name lets
// code find it by name.
QMenu *addMenu(QMenuBar *menuBar, const QString &name, const QString &caption)
{
    QMenu *menu = menuBar->addMenu(caption);
    menu->setObjectName(name);
    // Collapsible separators matter here: where the hidden recent-file slots sit between two
    // separators, Qt shows just one line instead of two, and it shows none at the ends of a menu.
    menu->setSeparatorsCollapsible(true);
    return menu;
}

void createFileMenu(QMenuBar *menuBar, MainMenus &menus)
{
    // The chained assignment keeps the menu both in the MainMenus and in a local for adding the
    // items below.
    QMenu *file = menus.file = addMenu(menuBar, QStringLiteral("menuFile"), QStringLiteral("&File"));
    menus.newProject = addMenuItem(file, QStringLiteral("menuNew"), QStringLiteral("&New"),
                                   QKeySequence(Qt::CTRL | Qt::Key_N));
    menus.open = addMenuItem(file, QStringLiteral("menuOpen"), QStringLiteral("&Open..."),
                             QKeySequence(Qt::CTRL | Qt::Key_O));
    menus.save = addMenuItem(file, QStringLiteral("menuSave"), QStringLiteral("&Save"),
                             QKeySequence(Qt::CTRL | Qt::Key_S));
    menus.saveAs = addMenuItem(file, QStringLiteral("menuSaveAs"), QStringLiteral("Save &As..."));
    file->addSeparator();
    menus.importCredits =
        addMenuItem(file, QStringLiteral("menuImportCredits"), QStringLiteral("Import &Credits..."));
    menus.updateCredits =
        addMenuItem(file, QStringLiteral("menuUpdateCredits"),
                    QCoreApplication::translate("quillaby::MainMenus", "&Update Credits from Spreadsheet"));
    // Update Credits from Spreadsheet starts disabled; nothing in this file enables it.
    menus.updateCredits->setEnabled(false);
    file->addSeparator();
    menus.printOutline = addMenuItem(file, QStringLiteral("menuP"), QStringLiteral("&Print Outline..."),
                                     QKeySequence(Qt::CTRL | Qt::Key_P));
    file->addSeparator();
    menus.makeAvi = addMenuItem(file, QStringLiteral("menuAvi"), QStringLiteral("Make AV&I..."));
    menus.exportVideo =
        addMenuItem(file, QStringLiteral("menuExportVideo"), QStringLiteral("Export &Video..."));
    menus.makeFrameBmp = addMenuItem(file, QStringLiteral("menuFbmp"), QStringLiteral("Make &Frame BMP..."));
    menus.makePanBmp = addMenuItem(file, QStringLiteral("menuFpanBmp"), QStringLiteral("Make Pan BMP..."));
    file->addSeparator();
    // One slot per element of menus.recent, named menuRecent_0, menuRecent_1 and so on. Each has
    // an empty caption and stays hidden until its text and visibility are set outside this file.
    for (std::size_t i = 0; i < menus.recent.size(); ++i) {
        menus.recent[i] = addMenuItem(file, QStringLiteral("menuRecent_%1").arg(i), QString());
        menus.recent[i]->setVisible(false);
    }
    file->addSeparator();
    menus.exit = addMenuItem(file, QStringLiteral("menuExit"), QStringLiteral("E&xit"),
                             QKeySequence(Qt::CTRL | Qt::Key_X));
}

void createEditMenu(QMenuBar *menuBar, MainMenus &menus)
{
    QMenu *edit = menus.edit = addMenu(menuBar, QStringLiteral("menuEdit"), QStringLiteral("&Edit"));
    menus.undo = addMenuItem(edit, QStringLiteral("menuUndo"), QStringLiteral("&Undo"),
                             QKeySequence(Qt::CTRL | Qt::Key_Z));
    menus.redo = addMenuItem(edit, QStringLiteral("menuRedo"), QStringLiteral("&Redo"),
                             QKeySequence(Qt::CTRL | Qt::Key_Y));
    // This replaces the single shortcut given above with two, so both Ctrl+Y and Ctrl+Shift+Z
    // redo; Qt shows the first one in the menu.
    menus.redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    // Undo and Redo start disabled, and nothing here enables them.
    menus.undo->setEnabled(false);
    menus.redo->setEnabled(false);
}

// What the view shows besides the model; the choices hold for the session.
void createViewMenu(QMenuBar *menuBar, MainMenus &menus)
{
    QMenu *view = menus.view = addMenu(menuBar, QStringLiteral("menuView"), QObject::tr("&View"));
    menus.outlineSelection =
        addMenuItem(view, QStringLiteral("menuOutlineSelection"), QObject::tr("&Outline Selected Entity"));
    menus.outlineSelection->setCheckable(true);
    // Only the selection outline starts checked; Follow List Selection and Safe Areas start
    // unchecked.
    menus.outlineSelection->setChecked(true);
    menus.outlineSelection->setStatusTip(
        QObject::tr("Frames the entity selected on the current tab in the view; outputs never show it."));
    menus.followSelection =
        addMenuItem(view, QStringLiteral("menuFollowSelection"), QObject::tr("&Follow List Selection"));
    menus.followSelection->setCheckable(true);
    menus.followSelection->setStatusTip(
        QObject::tr("Brings each entity selected in a list into view, as a double-click on its row does."));
    menus.safeAreas = addMenuItem(view, QStringLiteral("menuSafeAreas"), QObject::tr("Safe &Areas"));
    menus.safeAreas->setCheckable(true);
    menus.safeAreas->setStatusTip(QObject::tr(
        "Outlines the action-safe, title-safe and 4:3 centre areas of the delivery's frames over the view."));
    view->addSeparator();
    menus.preview =
        addMenuItem(view, QStringLiteral("menuPreview"), QObject::tr("&Preview"), QKeySequence(Qt::Key_F8));
    menus.preview->setStatusTip(QObject::tr(
        "Plays the frames of the delivery as Export Video makes them, with safe areas and timecode."));
}

void createToolsMenu(QMenuBar *menuBar, MainMenus &menus)
{
    // The Tools and Help items take fixed captions, while the View items and Update Credits go
    // through translation.
    QMenu *tools = menus.tools = addMenu(menuBar, QStringLiteral("menuTools"), QStringLiteral("&Tools"));
    menus.verticalOffset = addMenuItem(tools, QStringLiteral("menuTO"), QStringLiteral("&Vertical Offset..."),
                                       QKeySequence(Qt::Key_F5));
    menus.fitDuration =
        addMenuItem(tools, QStringLiteral("menuFitDuration"), QStringLiteral("&Fit Roll to Duration..."));
    tools->addSeparator();
    menus.pictureCrop = addMenuItem(tools, QStringLiteral("menuTC"), QStringLiteral("Picture &Crop Area..."));
    menus.pictureTransparent =
        addMenuItem(tools, QStringLiteral("menuTT"), QStringLiteral("Picture &Transparent Color..."));
    tools->addSeparator();
    menus.unhideAll = addMenuItem(tools, QStringLiteral("menuSU"), QStringLiteral("&Unhide All"));
}

void createHelpMenu(QMenuBar *menuBar, MainMenus &menus)
{
    QMenu *help = menus.help = addMenu(menuBar, QStringLiteral("menuHelp"), QStringLiteral("&Help"));
    menus.helpContents = addMenuItem(help, QStringLiteral("menuHelpContents"),
                                     QStringLiteral("Help Contents"), QKeySequence(Qt::Key_F1));
    menus.gettingStarted =
        addMenuItem(help, QStringLiteral("menuGettingStarted"), QStringLiteral("Getting Started..."));
    menus.helpSearch =
        addMenuItem(help, QStringLiteral("menuHelpSearch"), QStringLiteral("Search for Help on..."));
    help->addSeparator();
    menus.about = addMenuItem(help, QStringLiteral("menuAbout"), QStringLiteral("&About Quillaby"));
}

} // namespace

// The bar ends up as File, Edit, View, the given settings menu, Tools, Help, because each menu is
// appended in call order. Moving a call moves that menu on the bar.
MainMenus createMainMenus(QMenuBar *menuBar, QMenu *settingsMenu)
{
    // MainMenus is filled field by field and returned by value, so it holds pointers into menus
    // that belong to menuBar.
    MainMenus menus;
    createFileMenu(menuBar, menus);
    createEditMenu(menuBar, menus);
    createViewMenu(menuBar, menus);
    menuBar->addMenu(settingsMenu);
    createToolsMenu(menuBar, menus);
    createHelpMenu(menuBar, menus);
    return menus;
}

} // namespace quillaby

/*
 * Checks the main window as it comes up through the WindowTest fixture: start() builds the form,
 * and the tests read its menus, actions, layout, settings file and the calls recorded by the
 * fixture's editor. Most tests only inspect the fresh window. A few then act on it, by switching
 * tabs, setting the editor's edit flag or clicking menu items, and check that actions are enabled
 * or that the request reaches the editor, the help or the dialogs of the fixture. Settings written
 * before start() are taken as the new project's values.
 */
#include "QtPrinters.h"
#include "WindowFixture.h"
#include "ui/main/FormColours.h"
#include "ui/view/ViewPicture.h"

#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>

namespace quillaby::testing {
namespace {

using StartUp = WindowTest;

// The captions of a menu's items, "-" for a separator.
QStringList itemTexts(const QMenu *menu)
{
    QStringList texts;
    // Items with no caption come out as empty strings, so captionless entries still keep their
    // place in the compared list.
    for (const QAction *item : menu->actions())
        texts << (item->isSeparator() ? QStringLiteral("-") : item->text());
    return texts;
}

QMenu *menu(const MainForm &form, const QString &name)
{
    // Looks the menu up by object name among all the descendants of the form.
    return form.findChild<QMenu *>(name);
}

TEST_F(StartUp, ShowsAnEmptyNewProject)
{
    start();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("QUILLABY"));
    EXPECT_EQ(status(), QStringLiteral("   Contents cleared."));
    // Actions that need content or a saved file start disabled; opening, exiting and the actions
    // in the second list are enabled on the empty project.
    for (const char *name : {"menuNew", "menuSave", "menuSaveAs", "menuP", "menuAvi", "menuFbmp",
                             "menuFpanBmp", "menuTC", "menuTT"})
        EXPECT_FALSE(action(QString::fromLatin1(name))->isEnabled()) << name;
    for (const char *name : {"menuOpen", "menuExit", "menuTO", "menuSU", "menuAbout"})
        EXPECT_TRUE(action(QString::fromLatin1(name))->isEnabled()) << name;
    // All four recent-file entries stay hidden while no file has been used.
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(action(QStringLiteral("menuRecent_%1").arg(i))->isVisible());
    // The defaults are the PAL format, the widescreen ratio, the blue background, the menuAn entry
    // and the normal roll direction, judging by the order of the submenu captions checked below.
    for (const char *name : {"menuVF_0", "menuR_1", "menuB_1", "menuAn", "menuD_0"})
        EXPECT_TRUE(action(QString::fromLatin1(name))->isChecked()) << name;
    EXPECT_FALSE(action(QStringLiteral("menuAp"))->isVisible());
    EXPECT_FALSE(action(QStringLiteral("menuV"))->isChecked());
    EXPECT_TRUE(prompter.empty());
}

TEST_F(StartUp, CompletesTheSettingsFileButAddsNoRecentFiles)
{
    start();
    // The settings file is written out with its defaults at start-up, yet it gets no files= entry
    // while no project has been opened.
    const QString text = settingsText();
    EXPECT_TRUE(text.contains(QStringLiteral("separatewindow=0"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("panvel=100"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("files="))) << text.toStdString();
}

TEST_F(StartUp, PreparesTheEditorAsANewProjectDoes)
{
    start();
    // Start-up runs the same editor calls as a new project, in this order, with cancelEditing
    // appearing twice.
    const std::vector<QString> expected{
        QStringLiteral("applyNewProjectDefaults"), QStringLiteral("forgetCurrentEntities"),
        QStringLiteral("rebuildLists"), QStringLiteral("cancelEditing"), QStringLiteral("cancelEditing")};
    EXPECT_EQ(editor->calls, expected);
}

TEST_F(StartUp, LaysTheWindowOutAroundTheView)
{
    start();
    QWidget *central = form->centralWidget();
    // The 720 by 480 view sits at the top left with the 17-pixel scroll bar to its right, so the
    // central area is 720 + 17 = 737 wide.
    EXPECT_EQ(central->findChild<QWidget *>(QStringLiteral("Picture1"))->geometry(), QRect(0, 0, 720, 480));
    EXPECT_EQ(scrollBar()->geometry(), QRect(720, 0, 17, 480));
    EXPECT_EQ(central->findChild<QWidget *>(QStringLiteral("SSTab1"))->y(), 483);
    auto *statusLine = central->findChild<QLabel *>(QStringLiteral("Label1"));
    EXPECT_EQ(statusLine->y(), 480 + 267);
    EXPECT_TRUE(statusLine->font().italic());
    EXPECT_EQ(central->size(), QSize(737, 480 + 288));
    // Equal minimum and maximum sizes fix the window size, which matches the missing maximise
    // button.
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
    EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(form->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(central->palette().color(QPalette::Window), formBackgroundColour);
    EXPECT_EQ(formBackgroundColour, QColor(255, 224, 192));
}

TEST_F(StartUp, EditorHasItsFiveTabs)
{
    start();
    const QTabWidget *tabs = form->centralWidget()->findChild<QTabWidget *>(QStringLiteral("SSTab1"));
    ASSERT_NE(tabs, nullptr);
    QStringList captions;
    for (int i = 0; i < tabs->count(); ++i)
        captions << tabs->tabText(i);
    // The Pictures tab is index 2 and Shapes is index 3, which the picture tools test relies on.
    EXPECT_EQ(captions, QStringList({QStringLiteral("Text modes"), QStringLiteral("Text fields"),
                                     QStringLiteral("Pictures"), QStringLiteral("Shapes"),
                                     QStringLiteral("Pan controls")}));
}

TEST_F(StartUp, MenusCarryTheirCaptionsAndSeparators)
{
    start();
    QStringList bar;
    for (const QAction *item : form->menuBar()->actions())
        bar << item->text();
    EXPECT_EQ(bar,
              QStringList({QStringLiteral("&File"), QStringLiteral("&Edit"), QStringLiteral("&View"),
                           QStringLiteral("&Settings"), QStringLiteral("&Tools"), QStringLiteral("&Help")}));
    // The four captionless entries between separators are part of the expected File menu layout.
    EXPECT_EQ(itemTexts(menu(*form, QStringLiteral("menuFile"))),
              QStringList({"&New",
                           "&Open...",
                           "&Save",
                           "Save &As...",
                           "-",
                           "Import &Credits...",
                           "&Update Credits from Spreadsheet",
                           "-",
                           "&Print Outline...",
                           "-",
                           "Make AV&I...",
                           "Export &Video...",
                           "Make &Frame BMP...",
                           "Make Pan BMP...",
                           "-",
                           "",
                           "",
                           "",
                           "",
                           "-",
                           "E&xit"}));
    EXPECT_EQ(itemTexts(menu(*form, QStringLiteral("menuEdit"))), QStringList({"&Undo", "&Redo"}));
    EXPECT_EQ(
        itemTexts(menu(*form, QStringLiteral("menuView"))),
        QStringList({"&Outline Selected Entity", "&Follow List Selection", "Safe &Areas", "-", "&Preview"}));
    EXPECT_EQ(itemTexts(menu(*form, QStringLiteral("menuSettings"))),
              QStringList({"Video &Format", "Aspect &Ratio", "&Background Color", "&AVI Background",
                           "Roll &Direction", "Separate &View Window"}));
    EXPECT_EQ(itemTexts(menu(*form, QStringLiteral("menuVideoFormat"))),
              QStringList({"&1 PAL DVD (720 x 576, 25 fps)", "&2 NTSC DVD (720 x 480, 29.97 fps)",
                           "&3 NTSC DVD film rate (720 x 480, 23.976 fps)"}));
    EXPECT_EQ(itemTexts(menu(*form, QStringLiteral("menuAspectRatio"))),
              QStringList({"&1 original (4:3)", "&2 widescreen (16:9)"}));
    EXPECT_EQ(itemTexts(menu(*form, QStringLiteral("menuBackground"))),
              QStringList({"&1 black", "&2 blue", "&3 red", "&4 green", "&5 white"}));
    EXPECT_EQ(
        itemTexts(menu(*form, QStringLiteral("menuAviBackground"))),
        QStringList({"&1 same as background color", "&2 <picture file>", "-", "&specify picture file..."}));
    EXPECT_EQ(itemTexts(menu(*form, QStringLiteral("menuRollDirection"))),
              QStringList({"&1 normal", "&2 reverse"}));
    EXPECT_EQ(itemTexts(menu(*form, QStringLiteral("menuTools"))),
              QStringList({"&Vertical Offset...", "&Fit Roll to Duration...", "-", "Picture &Crop Area...",
                           "Picture &Transparent Color...", "-", "&Unhide All"}));
    EXPECT_EQ(itemTexts(menu(*form, QStringLiteral("menuHelp"))),
              QStringList(
                  {"Help Contents", "Getting Started...", "Search for Help on...", "-", "&About Quillaby"}));
}

TEST_F(StartUp, MenuShortcuts)
{
    start();
    // An empty QKeySequence means the action must have no shortcut.
    const std::vector<std::pair<QString, QKeySequence>> shortcuts{
        {QStringLiteral("menuNew"), QKeySequence(Qt::CTRL | Qt::Key_N)},
        {QStringLiteral("menuOpen"), QKeySequence(Qt::CTRL | Qt::Key_O)},
        {QStringLiteral("menuSave"), QKeySequence(Qt::CTRL | Qt::Key_S)},
        {QStringLiteral("menuSaveAs"), QKeySequence()},
        {QStringLiteral("menuP"), QKeySequence(Qt::CTRL | Qt::Key_P)},
        {QStringLiteral("menuAvi"), QKeySequence()},
        {QStringLiteral("menuExit"), QKeySequence(Qt::CTRL | Qt::Key_X)},
        {QStringLiteral("menuTO"), QKeySequence(Qt::Key_F5)},
        {QStringLiteral("menuHelpContents"), QKeySequence(Qt::Key_F1)},
    };
    for (const auto &[name, shortcut] : shortcuts)
        EXPECT_EQ(action(name)->shortcut(), shortcut) << name.toStdString();
}

TEST_F(StartUp, TakesTheNewProjectValuesOfTheSettingsFile)
{
    // The file counts from 1 and the actions from 0: format=2 checks menuVF_1, ratio=1 checks
    // menuR_0, background=5 checks menuB_4 and direction=2 checks menuD_1.
    writeSettings(QStringLiteral("[Quillaby Settings]\nformat=2\nratio=1\nbackground=5\ndirection=2\n"
                                 "font=DejaVu Sans\n"));
    start();
    for (const char *name : {"menuVF_1", "menuR_0", "menuB_4", "menuD_1"})
        EXPECT_TRUE(action(QString::fromLatin1(name))->isChecked()) << name;
    EXPECT_EQ(form->mainView()->height(), 576);
    // Background 5 is white in the background menu, so the empty band is white.
    EXPECT_EQ(form->mainView()->band().pixel(5, 5), qRgb(255, 255, 255));
    EXPECT_EQ(editor->lastDefaults.font, QStringLiteral("DejaVu Sans"));
    // Reading these values does not mark the project modified, so New stays disabled.
    EXPECT_FALSE(modified());
    EXPECT_FALSE(action(QStringLiteral("menuNew"))->isEnabled());
}

TEST_F(StartUp, PictureToolsFollowThePicturesTab)
{
    start();
    QTabWidget *tabs = editor->tabs();
    // Index 2 is the Pictures tab, and the crop and transparent colour tools are enabled only
    // there.
    tabs->setCurrentIndex(2);
    EXPECT_TRUE(action(QStringLiteral("menuTC"))->isEnabled());
    EXPECT_TRUE(action(QStringLiteral("menuTT"))->isEnabled());
    tabs->setCurrentIndex(3);
    EXPECT_FALSE(action(QStringLiteral("menuTC"))->isEnabled());
    EXPECT_FALSE(action(QStringLiteral("menuTT"))->isEnabled());
}

TEST_F(StartUp, VerticalOffsetOnlyWhileNoTabEdits)
{
    start();
    // The flag is set directly on the editor, and editStateChanged makes the form act on it;
    // Vertical Offset is disabled while the editor reports editing.
    editor->editing = true;
    form->editStateChanged();
    EXPECT_FALSE(action(QStringLiteral("menuTO"))->isEnabled());
    editor->editing = false;
    form->editStateChanged();
    EXPECT_TRUE(action(QStringLiteral("menuTO"))->isEnabled());
}

TEST_F(StartUp, UnhideAllGoesToTheEditor)
{
    start();
    // The start-up calls are cleared first, so only the one caused by menuSU remains.
    editor->calls.clear();
    click(QStringLiteral("menuSU"));
    EXPECT_EQ(editor->calls, std::vector<QString>{QStringLiteral("unhideAll")});
}

TEST_F(StartUp, HelpMenuOpensContentsTopicAndSearch)
{
    start();
    click(QStringLiteral("menuHelpContents"));
    click(QStringLiteral("menuGettingStarted"));
    click(QStringLiteral("menuHelpSearch"));
    // Getting Started opens help topic 1320, while the other two items open the contents and the
    // search.
    const std::vector<QString> expected{QStringLiteral("contents"), QStringLiteral("topic 1320"),
                                        QStringLiteral("search")};
    EXPECT_EQ(help.shown, expected);
}

TEST_F(StartUp, AboutShowsNameAndVersion)
{
    start();
    QString versionLine;
    // onExec reads the version label while the About dialog is open and closes the dialog as
    // accepted.
    dialogs.onExec = [&](QDialog &dialog) {
        versionLine = dialog.findChild<QLabel *>(QStringLiteral("lblVersion"))->text();
        return int(QDialog::Accepted);
    };
    click(QStringLiteral("menuAbout"));
    EXPECT_EQ(dialogs.modalTitles(), std::vector<QString>{QStringLiteral("About Quillaby")});
    // The expected line has two spaces before "v", and its numbers come from the QUILLABY_VERSION
    // macros.
    EXPECT_EQ(versionLine, QStringLiteral("Quillaby  v %1.%2-%3")
                               .arg(QUILLABY_VERSION_MAJOR)
                               .arg(QUILLABY_VERSION_MINOR)
                               .arg(QUILLABY_VERSION_PATCH));
}

} // namespace
} // namespace quillaby::testing

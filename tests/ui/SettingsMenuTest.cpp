#include "ui/main/SettingsMenu.h"
#include "FileBytes.h"
#include "QtPrinters.h"
#include "WindowFixture.h"
#include "model/EnumTable.h"
#include "ui/view/SeparateViewWindow.h"
#include "ui/view/ViewPicture.h"

#include <QImage>

namespace quillaby::testing {
namespace {

using SettingsMenuTest = WindowTest;

// The checked items of a group named prefix_0, prefix_1, ...
QStringList checkedItems(const MainForm &form, const QString &prefix, int count)
{
    QStringList checked;
    for (int i = 0; i < count; ++i) {
        const QString name = prefix + QString::number(i);
        if (form.findChild<QAction *>(name)->isChecked())
            checked << name;
    }
    return checked;
}

TEST_F(SettingsMenuTest, ClickOnTheCheckedItemChangesNothing)
{
    start();
    for (const char *name : {"menuVF_0", "menuR_1", "menuB_1", "menuAn", "menuD_0"}) {
        click(QString::fromLatin1(name));
        EXPECT_TRUE(action(QString::fromLatin1(name))->isChecked()) << name;
        EXPECT_FALSE(modified()) << name;
        EXPECT_FALSE(action(QStringLiteral("menuNew"))->isEnabled()) << name;
        EXPECT_FALSE(action(QStringLiteral("menuSave"))->isEnabled()) << name;
    }
}

TEST_F(SettingsMenuTest, ChoosingAnotherItemChangesTheProject)
{
    struct Case
    {
        const char *item;
        const char *group;
        int count;
        int (*setting)(const ProjectSettings &); // the number files store
        int value;
    };
    const Case cases[] = {
        {"menuVF_2", "menuVF_", 3, [](const ProjectSettings &s) { return numberOf(s.format); },
         numberOf(VideoFormat::NtscFilm)},
        {"menuR_0", "menuR_", 2, [](const ProjectSettings &s) { return numberOf(s.ratio); },
         numberOf(AspectRatio::FourThree)},
        {"menuB_4", "menuB_", 5, [](const ProjectSettings &s) { return numberOf(s.background); },
         numberOf(Background::White)},
        {"menuD_1", "menuD_", 2, [](const ProjectSettings &s) { return numberOf(s.direction); },
         numberOf(Direction::Reverse)},
    };
    for (const Case &c : cases) {
        start();
        click(QString::fromLatin1(c.item));
        EXPECT_EQ(c.setting(form->model().settings), c.value) << c.item;
        EXPECT_EQ(checkedItems(*form, QString::fromLatin1(c.group), c.count),
                  QStringList{QString::fromLatin1(c.item)});
        EXPECT_TRUE(modified()) << c.item;
        for (const char *name : {"menuNew", "menuSave", "menuSaveAs"})
            EXPECT_TRUE(action(QString::fromLatin1(name))->isEnabled()) << c.item << " " << name;
    }
}

TEST_F(SettingsMenuTest, AspectRatioLaysTheWindowOutAgain)
{
    start();
    const int height16x9 = form->height();
    click(QStringLiteral("menuR_0"));
    EXPECT_EQ(form->mainView()->height(), 576);
    EXPECT_EQ(scrollBar()->height(), 576);
    EXPECT_EQ(form->height(), height16x9 + 96);
    EXPECT_EQ(form->mainView()->band().size(), QSize(720, 576));
    // The video format leaves the view alone.
    click(QStringLiteral("menuVF_1"));
    EXPECT_EQ(form->mainView()->height(), 576);
}

TEST_F(SettingsMenuTest, BackgroundColourShowsInTheView)
{
    start();
    EXPECT_EQ(form->mainView()->band().pixel(5, 5), qRgb(0, 0, 255));
    click(QStringLiteral("menuB_3"));
    EXPECT_EQ(form->mainView()->band().pixel(5, 5), qRgb(0, 255, 0));
}

TEST_F(SettingsMenuTest, PictureFileThatCannotBeDecodedFallsBackToTheBackgroundColour)
{
    start();
    const QString notAPicture = path(QStringLiteral("notes.bmp"));
    ASSERT_TRUE(writeFileBytes(notAPicture, "not a picture"));
    dialogs.scriptFile(notAPicture);
    click(QStringLiteral("menuAe"));

    const ScriptedDialogs::FileRequest &shown = dialogs.fileRequests().front();
    EXPECT_FALSE(shown.save);
    EXPECT_EQ(shown.request.filter,
              QStringLiteral("Picture Files (*.bmp;*.gif;*.jpg;*ico)|*.bmp;*.gif;*.jpg;*ico|"
                             "All Files (*.*)|*.*"));
    EXPECT_EQ(shown.request.filterIndex, 0);
    EXPECT_TRUE(shown.request.initialName.isEmpty());
    ASSERT_EQ(prompter.entries().size(), 1u);
    EXPECT_EQ(prompter.entries().front().icon, MessageIcon::Warning);
    EXPECT_EQ(prompter.texts().front(), notAPicture + QStringLiteral(" is not a valid picture format."));
    EXPECT_TRUE(action(QStringLiteral("menuAn"))->isChecked());
    EXPECT_FALSE(action(QStringLiteral("menuAp"))->isVisible());
    EXPECT_FALSE(modified());
}

TEST_F(SettingsMenuTest, PictureFileOnceSpecifiedStaysAvailable)
{
    start();
    const QString picture = path(QStringLiteral("back & front.bmp"));
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(picture));
    dialogs.scriptFile(picture);
    click(QStringLiteral("menuAe"));

    QAction *pictureItem = action(QStringLiteral("menuAp"));
    EXPECT_TRUE(pictureItem->isVisible());
    EXPECT_TRUE(pictureItem->isChecked());
    EXPECT_EQ(pictureItem->text(), SettingsMenu::pictureItemCaption(picture));
    EXPECT_EQ(SettingsMenu::pictureItemCaption(QStringLiteral("a&b")),
              QStringLiteral("&2 picture file: a&&b"));
    EXPECT_TRUE(modified());
    EXPECT_EQ(form->model().settings.aviBackgroundImage.size(), QSize(8, 6));

    click(QStringLiteral("menuAn"));
    EXPECT_TRUE(pictureItem->isVisible());
    EXPECT_FALSE(pictureItem->isChecked());
    click(QStringLiteral("menuAp"));
    EXPECT_TRUE(pictureItem->isChecked());
    EXPECT_EQ(dialogs.fileRequests().size(), 1u);

    // The dialog starts at the picture; a bad file then keeps it.
    const QString notAPicture = path(QStringLiteral("notes.gif"));
    ASSERT_TRUE(writeFileBytes(notAPicture, "GIF nonsense"));
    dialogs.scriptFile(notAPicture);
    click(QStringLiteral("menuAe"));
    EXPECT_EQ(dialogs.fileRequests().back().request.initialName, picture);
    EXPECT_TRUE(action(QStringLiteral("menuAn"))->isChecked());
    EXPECT_EQ(pictureItem->text(), SettingsMenu::pictureItemCaption(picture));
    EXPECT_EQ(form->model().settings.avibackground, picture);
}

TEST_F(SettingsMenuTest, SpecifyCancelledChangesNothing)
{
    start();
    dialogs.scriptCancel();
    click(QStringLiteral("menuAe"));
    EXPECT_TRUE(action(QStringLiteral("menuAn"))->isChecked());
    EXPECT_FALSE(modified());
    EXPECT_TRUE(prompter.empty());
}

TEST_F(SettingsMenuTest, SeparateViewWindowMovesTheViewAndIsRemembered)
{
    start();
    const int heightWithView = form->height();
    click(QStringLiteral("menuV"));
    SeparateViewWindow *separate = form->separateView();
    EXPECT_TRUE(separate->isVisible());
    EXPECT_EQ(separate->windowTitle(), QStringLiteral("  QUILLABY View Area"));
    EXPECT_TRUE(separate->windowFlags() & Qt::Tool);
    EXPECT_EQ(separate->picture()->size(), QSize(720, 480));
    EXPECT_FALSE(form->mainView()->isVisible());
    EXPECT_FALSE(scrollBar()->isVisible());
    EXPECT_EQ(form->height(), heightWithView - 480);
    EXPECT_TRUE(settingsText().contains(QStringLiteral("separatewindow=1")));
    EXPECT_FALSE(modified());

    click(QStringLiteral("menuV"));
    EXPECT_FALSE(separate->isVisible());
    EXPECT_TRUE(form->mainView()->isVisible());
    EXPECT_EQ(form->height(), heightWithView);
    EXPECT_TRUE(settingsText().contains(QStringLiteral("separatewindow=0")));
}

TEST_F(SettingsMenuTest, ClosingTheSeparateWindowSwitchesItOff)
{
    start();
    click(QStringLiteral("menuV"));
    EXPECT_FALSE(form->separateView()->close());
    EXPECT_FALSE(action(QStringLiteral("menuV"))->isChecked());
    EXPECT_FALSE(form->separateView()->isVisible());
    EXPECT_TRUE(form->mainView()->isVisible());
    EXPECT_TRUE(settingsText().contains(QStringLiteral("separatewindow=0")));
}

TEST_F(SettingsMenuTest, SeparateWindowPreferenceAppliesAtStart)
{
    writeSettings(QStringLiteral("[Quillaby Settings]\nseparatewindow=1\n"));
    start();
    EXPECT_TRUE(action(QStringLiteral("menuV"))->isChecked());
    EXPECT_TRUE(form->separateView()->isVisible());
    EXPECT_FALSE(form->mainView()->isVisible());
}

} // namespace
} // namespace quillaby::testing

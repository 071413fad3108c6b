#include "EditorFixture.h"
#include "render/Geometry.h"
#include "ui/editor/ClickableLabel.h"
#include "ui/tools/CropForm.h"
#include "ui/tools/ToolPictureArea.h"
#include "ui/view/SeparateViewWindow.h"
#include "ui/view/ViewPicture.h"

#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QTest>

namespace quillaby::testing {
namespace {

// The window on a screen of 1280 × 1024 device pixels at display scale 2
// (the ui-hidpi run of the tests): 640 × 512 model pixels, smaller than the
// window. Elsewhere these tests skip.
class HiDpi : public EditorTest
{
protected:
    void SetUp() override
    {
        if (QGuiApplication::primaryScreen()->devicePixelRatio() < 2)
            GTEST_SKIP() << "needs a screen at display scale 2 (ctest -R ui-hidpi)";
        startEditor();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    QRect available() const { return form->screen()->availableGeometry(); }
};

TEST_F(HiDpi, TheViewDrawsInDevicePixelsWhilePositionsStayInModelPixels)
{
    const int shape = addShape(QStringLiteral("300"));
    form->setScrollPosition(250);
    ViewPicture *view = form->mainView();
    const int rows = viewHeight(form->model().settings);
    EXPECT_EQ(view->size(), QSize(720, rows));
    EXPECT_EQ(view->band().size(), QSize(1440, 2 * rows));
    EXPECT_EQ(view->band().devicePixelRatio(), 2);

    // Each pixel of the model image is a block of 2 × 2 device pixels: the
    // shape's fill covers the columns twice as far in, twice as wide.
    const QImage &model = form->composer().modelImage();
    const QImage &band = view->band();
    const QRgb fill = model.pixel(60, 310);
    const auto fillColumns = [fill](const QImage &image, int row) {
        int first = -1;
        int last = -1;
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, row) == fill) {
                first = first < 0 ? x : first;
                last = x;
            }
        }
        return std::pair{first, last};
    };
    const auto [first, last] = fillColumns(model, 310);
    ASSERT_GT(last, first);
    EXPECT_EQ(fillColumns(band, 2 * 60), std::pair(2 * first, 2 * last + 1));
    EXPECT_EQ(fillColumns(band, 2 * 60 + 1), std::pair(2 * first, 2 * last + 1));

    // The mouse: model rows and columns, as at scale 1.
    QTest::mouseMove(view, QPoint(60, 55));
    EXPECT_EQ(status(), QStringLiteral("   (305,60)"));
    showTab(EntityKind::Shape);
    list(EntityKind::Shape)->setSelectedPosition(-1);
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(60, 55));
    EXPECT_EQ(current(EntityKind::Shape), shape);
}

TEST_F(HiDpi, TheSeparateViewWindowDrawsAtTheScreensScaleToo)
{
    addShape(QStringLiteral("300"));
    click(QStringLiteral("menuV"));
    ViewPicture *view = form->separateView()->picture();
    ASSERT_TRUE(view->isVisible());
    EXPECT_EQ(view->band().size(), QSize(1440, 2 * viewHeight(form->model().settings)));
    click(QStringLiteral("menuV"));
}

// Nothing is out of reach: the window lies within the screen and its parts
// scroll, the view and the editor alike.
TEST_F(HiDpi, TheWindowFitsTheScreenAndItsPartsScroll)
{
    EXPECT_TRUE(available().contains(form->frameGeometry()))
        << form->frameGeometry().width() << "x" << form->frameGeometry().height();
    auto *scroller = form->findChild<QScrollArea *>(QStringLiteral("centralWidget"));
    ASSERT_NE(scroller, nullptr);
    EXPECT_LT(scroller->viewport()->height(), scroller->widget()->height());

    // A control the keyboard reaches below the visible part comes into view.
    QPushButton *help = button(QStringLiteral("cmdHelp_0"));
    help->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    const QRect shown = scroller->viewport()->rect();
    const QRect helpArea(help->mapTo(scroller->viewport(), QPoint(0, 0)), help->size());
    EXPECT_TRUE(shown.contains(helpArea));
}

TEST_F(HiDpi, ToolPicturesDrawAtTheScreensScale)
{
    QImage picture(640, 480, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(path(QStringLiteral("chequer.bmp"))));
    openThroughDialog(copyFixture(QStringLiteral("pictures.qby"), QStringLiteral("pictures.qby")));
    takeMessages();
    showTab(EntityKind::Picture);
    pickRow(EntityKind::Picture, 0);
    bool opened = false;
    dialogs.onExec = [&](QDialog &dialog) {
        opened = true;
        dialog.show();
        auto *area = dialog.findChild<ToolPictureArea *>(QStringLiteral("Picture1"));
        EXPECT_NE(area, nullptr);
        if (area) {
            const QImage shown = area->shownImage();
            EXPECT_EQ(shown.devicePixelRatio(), 2);
            EXPECT_EQ(shown.size(), 2 * area->displaySize());
        }
        EXPECT_TRUE(available().contains(dialog.frameGeometry()));
        return int(QDialog::Rejected);
    };
    control<ClickableLabel>(QStringLiteral("lblCrop"))->click();
    dialogs.onExec = nullptr;
    EXPECT_TRUE(opened);
}

} // namespace
} // namespace quillaby::testing

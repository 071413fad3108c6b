/*
 * Checks the hint under a pan control's vel box: the typed speed's rows per frame, whether each
 * frame moves alike, up to two buttons offering the nearest smooth speeds, and a line listing the
 * speeds of whole rows. Tests pick the video format and aspect ratio from the Settings menu or set
 * a delivery through the document. They then type a speed and read the labels and the visible
 * offer buttons by object name.
 */
#include "EditorFixture.h"
#include "document/ProjectDocument.h"
#include "model/DeliveryChoices.h"

#include <QLabel>

namespace quillaby::testing {
namespace {

class PanSpeedHintTest : public EditorTest
{
protected:
    QString hint() const { return control<QLabel>(QStringLiteral("lblRowsPerFrame"))->text(); }
    QString smoothSpeeds() const { return control<QLabel>(QStringLiteral("lblSmoothSpeeds"))->text(); }

    // The captions of the offered speeds that show.
    QStringList offers() const
    {
        QStringList captions;
        // Only offer buttons visible within the form count, so an empty list means no offers show.
        for (const char *name : {"cmdSmoothSpeed_0", "cmdSmoothSpeed_1"}) {
            QPushButton *offer = button(QString::fromLatin1(name));
            if (offer->isVisibleTo(form.get()))
                captions << offer->text();
        }
        return captions;
    }

    // Video format and aspect ratio through the Settings menu.
    void chooseFormat(const char *format, const char *ratio) const
    {
        // Format first, then aspect ratio, each as a menu action named by its object name.
        click(QString::fromLatin1(format));
        click(QString::fromLatin1(ratio));
    }
};

// At the DVD frame of each video format (a project without a delivery), with the speeds'
// rows per frame and the nearest smooth speeds, the frame's own rows counted.
TEST_F(PanSpeedHintTest, RowsPerFrameAndSmoothSpeedsInEachVideoFormat)
{
    startEditor();
    showTab(EntityKind::PanControl);
    press("cmdNew", EntityKind::PanControl);
    const QString uneven = QStringLiteral(": uneven (judder). Smooth:");
    const QString even = QStringLiteral(": every frame moves alike.");
    // Rows per frame are vel / fps × ky; the offers are the whole rows below and above, turned
    // back into vel by × fps / ky. For example, NTSC 4:3 at vel 100 gives 100 / 29.97 × 5/6 ≈
    // 2.78. Two rows give 2 × 29.97 × 6/5 = 71.928 px/s, and three rows give 107.892.
    const struct
    {
        const char *format;
        const char *ratio;
        const char *vel;
        QString hint;
        QStringList offers;
    } cases[] = {
        // PAL 4:3, 25 fps, ky = 1
        {"menuVF_0", "menuR_0", "75", QStringLiteral("3 rows per frame") + even, {}},
        {"menuVF_0",
         "menuR_0",
         "70",
         QStringLiteral("2.8 rows per frame") + uneven,
         {QStringLiteral("50 px/s (2 rows)"), QStringLiteral("75 px/s (3 rows)")}},
        // PAL 16:9, 25 fps, ky = 1.2: 62.5 px/s are 3 rows, planned in the frame's own rows.
        {"menuVF_0", "menuR_1", "62.5", QStringLiteral("3 rows per frame") + even, {}},
        {"menuVF_0",
         "menuR_1",
         "70",
         QStringLiteral("3.36 rows per frame") + uneven,
         {QStringLiteral("62.5 px/s (3 rows)"), QStringLiteral("83.333 px/s (4 rows)")}},
        // NTSC 16:9, 29.97 fps, ky = 1
        {"menuVF_1",
         "menuR_1",
         "100",
         QStringLiteral("3.34 rows per frame") + uneven,
         {QStringLiteral("89.91 px/s (3 rows)"), QStringLiteral("119.88 px/s (4 rows)")}},
        {"menuVF_1", "menuR_1", "59.94", QStringLiteral("2 rows per frame") + even, {}},
        // NTSC 4:3, 29.97 fps, ky = 5/6
        {"menuVF_1",
         "menuR_0",
         "100",
         QStringLiteral("2.78 rows per frame") + uneven,
         {QStringLiteral("71.928 px/s (2 rows)"), QStringLiteral("107.892 px/s (3 rows)")}},
        {"menuVF_1", "menuR_0", "35.964", QStringLiteral("1 row per frame") + even, {}},
        // Resting only: nothing to say.
        {"menuVF_0", "menuR_0", "0", QString(), {}},
    };
    for (const auto &c : cases) {
        // Each case sets the format, ratio and speed afresh, so the cases do not depend on their
        // order.
        SCOPED_TRACE(::testing::Message() << c.format << " " << c.ratio << " " << c.vel);
        chooseFormat(c.format, c.ratio);
        type(QStringLiteral("txtVel"), QString::fromLatin1(c.vel));
        EXPECT_EQ(hint(), c.hint);
        EXPECT_EQ(offers(), c.offers);
    }

    // A change of the format alone shows the speed in the new one.
    type(QStringLiteral("txtVel"), QStringLiteral("75"));
    // 75 px/s at 25 fps and ky = 1 is exactly 3 rows.
    chooseFormat("menuVF_0", "menuR_0");
    EXPECT_EQ(hint(), QStringLiteral("3 rows per frame") + even);
    chooseFormat("menuVF_2", "menuR_1");
    // 75 / 23.976 ≈ 3.13 at ky = 1. The whole rows 3 and 4 give 3 × 23.976 = 71.928 and 95.904,
    // and 1 row gives 23.976.
    EXPECT_EQ(hint(), QStringLiteral("3.13 rows per frame") + uneven);
    EXPECT_TRUE(
        smoothSpeeds().startsWith(QStringLiteral("Whole rows at 720 × 480 at 23.976 fps: 23.976 px/s (1 "
                                                 "row), ")))
        << smoothSpeeds().toStdString();
    EXPECT_EQ(offers(),
              QStringList({QStringLiteral("71.928 px/s (3 rows)"), QStringLiteral("95.904 px/s (4 rows)")}));
}

// The project's delivery decides: at 1920 × 1080 and 25 frames a second every whole row a
// frame is smooth, from 11.111 px/s up, and the line beneath lists them.
TEST_F(PanSpeedHintTest, CountsAtTheDelivery)
{
    startEditor();
    chooseFormat("menuVF_0", "menuR_1");
    showTab(EntityKind::PanControl);
    press("cmdNew", EntityKind::PanControl);
    type(QStringLiteral("txtVel"), QStringLiteral("70"));
    // One row at PAL 16:9 is 25 / 1.2 ≈ 20.833 px/s, and each further row adds the same amount.
    EXPECT_EQ(smoothSpeeds(),
              QStringLiteral("Whole rows at 720 × 576 at 25 fps: 20.833 px/s (1 row), 41.667 (2), "
                             "62.5 (3), 83.333 (4), …"));

    Delivery delivery;
    delivery.size = *videoSizeOfKey(QStringLiteral("1920x1080"));
    // The change and the text of its undo step go through the document as one step, which menuUndo
    // below reverses.
    form->document().changeSettings(
        [&delivery](ProjectSettings &settings) { return settings.choose(delivery); },
        [](const ProjectSettings &) { return deliveryStepText(); });
    // One row is 11.111 px/s at this delivery, so 70 gives 70 / 11.111 = 6.3 rows. Six rows give
    // 66.667 px/s and seven give 77.778.
    EXPECT_EQ(hint(), QStringLiteral("6.3 rows per frame: uneven (judder). Smooth:"));
    EXPECT_EQ(offers(),
              QStringList({QStringLiteral("66.667 px/s (6 rows)"), QStringLiteral("77.778 px/s (7 rows)")}));
    EXPECT_EQ(smoothSpeeds(),
              QStringLiteral("Whole rows at 1920 × 1080 at 25 fps: 11.111 px/s (1 row), 22.222 (2), "
                             "33.333 (3), 44.444 (4), …"));
    type(QStringLiteral("txtVel"), QStringLiteral("22.222"));
    EXPECT_EQ(hint(), QStringLiteral("2 rows per frame: every frame moves alike."));

    // Undone, the DVD frame again.
    press("cmdCancel", EntityKind::PanControl);
    click(QStringLiteral("menuUndo"));
    press("cmdNew", EntityKind::PanControl);
    type(QStringLiteral("txtVel"), QStringLiteral("22.222"));
    // Back at ky = 1.2, 22.222 / 25 × 1.2 ≈ 1.07 rows, which is uneven again.
    EXPECT_EQ(hint(), QStringLiteral("1.07 rows per frame: uneven (judder). Smooth:"));
    EXPECT_TRUE(smoothSpeeds().startsWith(QStringLiteral("Whole rows at 720 × 576 at 25 fps: ")));
}

TEST_F(PanSpeedHintTest, AClickWritesTheSpeedAndTheTabEdits)
{
    startEditor();
    chooseFormat("menuVF_0", "menuR_0");
    addPanControl(QStringLiteral("0"), {{"txtVel", QStringLiteral("70")}, {"txtPause", QStringLiteral("0")}});
    // A pan control stored by addPanControl leaves the tab out of editing, yet the offers show for
    // its speed.
    ASSERT_FALSE(editing(EntityKind::PanControl));
    ASSERT_EQ(offers(),
              QStringList({QStringLiteral("50 px/s (2 rows)"), QStringLiteral("75 px/s (3 rows)")}));
    // The hint alone changes nothing.
    EXPECT_EQ(box(QStringLiteral("txtVel"))->text(), QStringLiteral("70"));

    // The offers follow vel in the keyboard order.
    const QStringList order = keyboardOrder(EntityKind::PanControl);
    // The two offers sit between vel and acc in the keyboard order.
    EXPECT_EQ(order.mid(order.indexOf(QStringLiteral("txtVel")), 4),
              QStringList({"txtVel", "cmdSmoothSpeed_0", "cmdSmoothSpeed_1", "txtAcc"}));
    EXPECT_EQ(button(QStringLiteral("cmdSmoothSpeed_1"))->accessibleName(),
              QStringLiteral("vel 75 px/s (3 rows)"));

    // Pressing an offer writes its speed into the box and starts an edit, but the model keeps 70
    // until Apply.
    press(QStringLiteral("cmdSmoothSpeed_1"));
    EXPECT_EQ(box(QStringLiteral("txtVel"))->text(), QStringLiteral("75"));
    EXPECT_TRUE(editing(EntityKind::PanControl));
    EXPECT_EQ(form->model().panControls[current(EntityKind::PanControl)].vel, 70);
    EXPECT_EQ(hint(), QStringLiteral("3 rows per frame: every frame moves alike."));
    // 75 is exactly 3 rows, so no offers remain.
    EXPECT_TRUE(offers().isEmpty());
    press("cmdApply", EntityKind::PanControl);
    EXPECT_EQ(form->model().panControls[current(EntityKind::PanControl)].vel, 75);
}

TEST_F(PanSpeedHintTest, AHiddenPanControlHasNoHint)
{
    startEditor();
    showTab(EntityKind::PanControl);
    press("cmdNew", EntityKind::PanControl);
    type(QStringLiteral("txtVel"), QStringLiteral("70"));
    ASSERT_FALSE(hint().isEmpty());
    // Ticking the Hide box clears both the hint and the offers.
    tick(QStringLiteral("chkHide_4"))->click();
    EXPECT_TRUE(hint().isEmpty());
    EXPECT_TRUE(offers().isEmpty());
}

} // namespace
} // namespace quillaby::testing

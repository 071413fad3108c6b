/*
 * Checks that each export (frame BMP, pan BMP, outline PDF, AVI, raw video and HD video) reads the
 * credits model and leaves it unchanged. A model holding a cropped, stretched, keyed picture and a
 * hidden one is turned into project file bytes before the export, after it, and after a fresh view
 * composition, and all three must match. The exports sit in a table of named lambdas that feeds a
 * parameterised suite, and each name becomes the suffix of its test. A second test checks that
 * drawn picture sizes come from each composition and not from the model.
 */
#include "CreditsRoll.h"
#include "OutputFolderTest.h"
#include "RecordingPrompter.h"
#include "model/DeliveryChoices.h"
#include "output/AviExport.h"
#include "output/BmpExport.h"
#include "output/OutlinePdf.h"
#include "output/RawVideoExport.h"
#include "output/VideoExport.h"
#include "project/ProjectWriter.h"

#include <QBuffer>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>

using namespace quillaby;
using namespace quillaby::testing;

namespace {

// From row 100 at 800 pixels a second down to the end: a short roll.
const Pan quickRoll{100, 0, 0, 800, 0};

// The credits roll with pictures whose drawn size depends on the stretch:
// cropped, stretched, keyed, and one hidden.
CreditsModel rollWithPictures()
{
    CreditsModel model = creditsRoll({quickRoll});
    // The two pictures go into slots 1 and 2, which the tests below read; slot 3 stays empty.
    Picture cropped = solidPicture(300, 180, 120, qRgb(200, 40, 40));
    cropped.filename = QStringLiteral("cropped.png");
    cropped.h = 100;
    cropped.h2 = 300;
    // The crop runs from column 10 to 110 and from row 20 to 90, and the stretch of 1.5 makes the
    // drawn height depend on the composition.
    cropped.x1 = 10;
    cropped.y1 = 20;
    cropped.x2 = 110;
    cropped.y2 = 90;
    cropped.stretch = 1.5f;
    cropped.hasTransparentColor = true;
    cropped.transparentcolor = 0x00282828;
    addPicture(model, cropped);
    Picture hidden = solidPicture(600, 90, 60, qRgb(40, 200, 40));
    hidden.filename = QStringLiteral("hidden.png");
    hidden.hide = true;
    addPicture(model, hidden);
    return model;
}

using Export = std::function<void(const CreditsModel &model, Composer &composer, Prompter &prompter,
                                  const QString &folder)>;

// The name becomes part of the gtest test name at the INSTANTIATE line, so it may hold only
// letters, digits and underscores.
struct ExportCase
{
    const char *name;
    Export run;
};

// Joins with a single '/', so the folder must not end in one.
QString in(const QString &folder, const char *name)
{
    return folder + QLatin1Char('/') + QLatin1String(name);
}

// Every lambda takes the same four arguments and ignores those its export does not use.
const ExportCase exportCases[] = {
    {"FrameBmp",
     [](const CreditsModel &model, Composer &composer, Prompter &, const QString &folder) {
         EXPECT_TRUE(makeFrameBmp(composer, model.settings, 250, in(folder, "frame.bmp")).stored());
     }},
    {"PanBmp",
     [](const CreditsModel &, Composer &composer, Prompter &, const QString &folder) {
         EXPECT_TRUE(makePanBmp(composer, in(folder, "pan.bmp")).stored());
     }},
    {"OutlinePdf",
     [](const CreditsModel &, Composer &composer, Prompter &, const QString &folder) {
         EXPECT_GT(writeOutlinePdf(composer, in(folder, "outline.pdf")).pages, 0);
     }},
    {"Avi",
     [](const CreditsModel &model, Composer &composer, Prompter &prompter, const QString &folder) {
         RecordingExportProgress progress;
         AviExport exporter(model, composer, prompter, {.temporaryParent = folder});
         EXPECT_TRUE(exporter.run(in(folder, "roll.avi"), progress).saved());
     }},
    {"RawVideo",
     [](const CreditsModel &model, Composer &composer, Prompter &prompter, const QString &) {
         RecordingExportProgress progress;
         // A QBuffer without its own byte array writes to an internal one, and it must be open
         // before the export writes to it.
         QBuffer out;
         out.open(QIODevice::WriteOnly);
         RawVideoExport exporter(model, composer, prompter);
         exporter.run(out, QStringLiteral("buffer"), progress);
         EXPECT_GT(out.size(), 0);
     }},
    // Composed in tiles at its own size, with a transparent background.
    {"HdVideo",
     [](const CreditsModel &model, Composer &composer, Prompter &prompter, const QString &folder) {
         RecordingExportProgress progress;
         Delivery delivery;
         delivery.format = DeliveryFormat::ProRes4444;
         delivery.transparent = true;
         delivery.size = *videoSizeOfKey(QStringLiteral("1280x720"));
         VideoExport exporter(model, composer, prompter, delivery);
         EXPECT_TRUE(exporter.run(in(folder, "roll.mov"), progress).saved());
     }},
};

// OutputFolderTest supplies the folder and pathOf; WithParamInterface supplies the export case
// through GetParam.
class ExportsLeaveTheModel : public OutputFolderTest, public ::testing::WithParamInterface<ExportCase>
{};

// An export reads the model and changes nothing in it: the project file is
// the same byte for byte after the export, and after the composition for the
// view that the window makes next.
TEST_P(ExportsLeaveTheModel, ProjectBytesStayTheSame)
{
    const CreditsModel stored = rollWithPictures();
    // The model is const here, so comparing the bytes catches any change that const alone would
    // not stop.
    const CreditsModel &model = stored;
    const QString projectPath = pathOf(QStringLiteral("roll.qby"));
    const QByteArray before = projectFileBytes(model, projectPath);

    Composer composer(model);
    // The view is composed before the export, as the window does. The assertion makes sure slot 1
    // has a real height for the later comparison.
    const CompositionResult view = composer.compose(ComposeOptions::view());
    ASSERT_GT(view.pictureSize(1).height, 0);
    RecordingPrompter prompter;
    GetParam().run(model, composer, prompter, folder.path());
    // An empty prompter means the export asked the user nothing. On failure, the first prompt is
    // printed.
    EXPECT_TRUE(prompter.empty()) << prompter.texts().front().toStdString();
    EXPECT_EQ(projectFileBytes(model, projectPath), before);

    // Composing the view again must give the same sizes, so an export's composition at other sizes
    // leaves nothing behind in the composer.
    const CompositionResult again = composer.compose(ComposeOptions::view());
    EXPECT_EQ(projectFileBytes(model, projectPath), before);
    EXPECT_EQ(again.pictureSize(1).height, view.pictureSize(1).height);
    EXPECT_EQ(again.modelHeight, view.modelHeight);
}

INSTANTIATE_TEST_SUITE_P(Exports, ExportsLeaveTheModel, ::testing::ValuesIn(exportCases),
                         [](const ::testing::TestParamInfo<ExportCase> &info) {
                             // This gives names such as
                             // Exports/ExportsLeaveTheModel.ProjectBytesStayTheSame/Avi.
                             return std::string(info.param.name);
                         });

// The drawn sizes belong to one composition: composing at another stretch
// gives other sizes without touching the model, and the view's sizes come back.
TEST(DrawnPictureSizes, FollowTheCompositionNotTheModel)
{
    const CreditsModel model = rollWithPictures();
    Composer composer(model);
    const CompositionResult view = composer.compose(ComposeOptions::view());
    const CompositionResult stretched = composer.compose(ComposeOptions::frames(1.2));
    for (int slot : {1, 2}) {
        EXPECT_EQ(stretched.pictureSize(slot).width, view.pictureSize(slot).width) << slot;
        // Only heights follow the stretch, within one row for rounding: a view height of 100 must
        // give 119 to 121 at 1.2.
        EXPECT_NEAR(stretched.pictureSize(slot).height, view.pictureSize(slot).height * 1.2, 1) << slot;
    }
    // The view composed after the stretched one gets its own height back, so the stretch is not
    // kept in the composer.
    EXPECT_EQ(composer.compose(ComposeOptions::view()).pictureSize(1).height, view.pictureSize(1).height);
    EXPECT_EQ(view.pictureSize(3).height, 0); // no picture in the slot
}

} // namespace

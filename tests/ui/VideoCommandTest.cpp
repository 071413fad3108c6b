#include "ui/export/VideoCommand.h"
#include "FileBytes.h"
#include "VideoTools.h"
#include "WindowFixture.h"
#include "model/DeliveryChoices.h"
#include "ui/ButtonNames.h"
#include "ui/export/ExportProgressWindow.h"
#include "ui/export/VideoExportDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <functional>

namespace quillaby::testing {
namespace {

// What the Export Video dialog is told, as a user fills it in.
struct DialogAnswer
{
    int format = 0; // H.264, ProRes 4444, PNG
    int quality = 18;
    bool transparent = false;
    bool accept = true;
    int size = 0;        // DVD, HD, Full HD, 4K
    int rate = 0;        // 25, 29.97, 23.976, 24, 50, 59.94 for the larger sizes
    QString judder = {}; // what the dialog says of the pan controls, as it closes
};

// Moves a choice box to the row by keys, as a user does.
void chooseRow(QComboBox &box, int row)
{
    box.setFocus();
    QTest::keyClick(&box, Qt::Key_Home);
    for (int i = 0; i < row; ++i)
        QTest::keyClick(&box, Qt::Key_Down);
    EXPECT_EQ(box.currentIndex(), row);
}

class ExportVideo : public WindowTest
{
protected:
    void SetUp() override
    {
        if (!haveFfmpeg())
            GTEST_SKIP() << "ffmpeg is not on PATH";
        start();
        openThroughDialog(copyFixture(QStringLiteral("small.qby"), QStringLiteral("small.qby")));
        prompter.clear();
    }

    // Answers the next Export Video dialog; records what it offered.
    void scriptDialog(const DialogAnswer &answer)
    {
        dialogs.onExec = [this, answer](QDialog &dialog) {
            offered.emplace();
            auto *format = dialog.findChild<QComboBox *>(QStringLiteral("cbxVideoFormat"));
            auto *quality = dialog.findChild<QSpinBox *>(QStringLiteral("txtQuality"));
            auto *transparent = dialog.findChild<QCheckBox *>(QStringLiteral("chkTransparent"));
            EXPECT_TRUE(format && quality && transparent);
            if (!format || !quality || !transparent)
                return int(QDialog::Rejected);
            offered->format = format->currentIndex();
            offered->quality = quality->value();
            offered->transparent = transparent->isChecked();
            format->setCurrentIndex(answer.format);
            // Quality only for H.264, the background only for the formats with alpha.
            EXPECT_EQ(quality->isEnabled(), answer.format == 0);
            EXPECT_EQ(transparent->isEnabled(), answer.format != 0);
            if (quality->isEnabled())
                quality->setValue(answer.quality);
            if (transparent->isEnabled())
                transparent->setChecked(answer.transparent);
            auto *size = dialog.findChild<QComboBox *>(QStringLiteral("cbxVideoSize"));
            auto *rate = dialog.findChild<QComboBox *>(QStringLiteral("cbxFrameRate"));
            auto *judder = dialog.findChild<QLabel *>(QStringLiteral("lblVideoJudder"));
            EXPECT_TRUE(size && rate && judder);
            if (!size || !rate || !judder)
                return int(QDialog::Rejected);
            offered->size = size->currentIndex();
            offered->rate = rate->currentIndex();
            chooseRow(*size, answer.size);
            // The DVD frame keeps the project's rate.
            EXPECT_EQ(rate->isEnabled(), answer.size != 0);
            if (rate->isEnabled())
                chooseRow(*rate, answer.rate);
            offered->judder = judder->text();
            return int(answer.accept ? QDialog::Accepted : QDialog::Rejected);
        };
    }

    // Runs File > Export Video with the dialog's answer and the chosen file; `step` runs with
    // the progress window whenever the export lets events run, until it returns true.
    void exportVideo(const DialogAnswer &answer, const QString &file,
                     const std::function<bool(ExportProgressWindow &)> &step = {})
    {
        scriptDialog(answer);
        if (!file.isEmpty())
            dialogs.scriptFile(file);
        clickExport(QStringLiteral("menuExportVideo"), step);
        EXPECT_EQ(dialogs.unansweredScript(), 0);
    }

    QString label(const ExportProgressWindow &window, const char *name) const
    {
        return window.findChild<QLabel *>(QLatin1String(name))->text();
    }

    std::optional<DialogAnswer> offered;
};

TEST_F(ExportVideo, H264WithTheProgressWindowOfMakeAvi)
{
    scrollBar()->setValue(40);
    int samples = 0;
    exportVideo({0, 23}, path(QStringLiteral("roll")), [&](ExportProgressWindow &window) {
        ++samples;
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Export Video"));
        EXPECT_EQ(label(window, "lblFilename"), QStringLiteral("roll.mp4"));
        EXPECT_EQ(label(window, "lblOutputFormat"), QStringLiteral("H.264 video (MP4)"));
        EXPECT_FALSE(form->isEnabled());
        return false;
    });
    const QString file = path(QStringLiteral("roll.mp4"));
    EXPECT_GT(samples, 0);
    EXPECT_TRUE(prompter.empty()) << prompter.texts().front().toStdString();
    EXPECT_EQ(status(),
              QStringLiteral("   The video file '") + file + QStringLiteral("' is successfully saved."));
    EXPECT_EQ(scrollBar()->value(), 40);

    ASSERT_EQ(dialogs.fileRequests().size(), 2u); // the project, then the video
    const FileDialogRequest &request = dialogs.fileRequests().back().request;
    EXPECT_EQ(request.title, QStringLiteral("Name of Video File"));
    EXPECT_EQ(request.filter, QStringLiteral("MP4 Videos (*.mp4)|*.mp4|All Files (*.*)|*.*"));
    EXPECT_EQ(request.defaultExtension, QStringLiteral("mp4"));
    const ProbedVideo video = probeVideo(file);
    EXPECT_EQ(video.codec, QStringLiteral("h264"));
    EXPECT_GT(video.frames, 10);
    EXPECT_EQ(video.frameRate, QStringLiteral("25/1"));

    // The quality went into the project's delivery, as a step of its own; the dialog shows it.
    // The project is changed, so the next export asks about saving first.
    EXPECT_EQ(deliveryOf(form->model().settings).crf, 23);
    EXPECT_EQ(action(QStringLiteral("menuUndo"))->text(), QStringLiteral("&Undo Change Delivery"));
    EXPECT_TRUE(action(QStringLiteral("menuSave"))->isEnabled());
    prompter.script(Answer::No);
    exportVideo({0, 18, false, false}, QString());
    ASSERT_TRUE(offered);
    EXPECT_EQ(offered->format, 0);
    EXPECT_EQ(offered->quality, 23);

    // Undone, the project has no delivery again, and the dialog shows the default quality.
    click(QStringLiteral("menuUndo"));
    EXPECT_FALSE(form->model().settings.delivery);
    EXPECT_FALSE(action(QStringLiteral("menuSave"))->isEnabled());
    exportVideo({0, 18, false, false}, QString());
    EXPECT_EQ(offered->quality, 18);
}

// Full HD at 50 frames a second: 60 pixels a second are 2.7 rows of the 1080 lines a frame;
// 44.444 and 66.667 pixels a second would be 2 and 3.
TEST_F(ExportVideo, FullHdAt50FramesWithTheJudderOfThePanControls)
{
    exportVideo({0, 18, false, true, 2, 4}, path(QStringLiteral("hd")));
    EXPECT_TRUE(prompter.empty());
    ASSERT_TRUE(offered);
    EXPECT_TRUE(
        offered->judder.contains(QStringLiteral(": 2.7 rows a frame; smooth at 44.444 or 66.667 px/s.")))
        << offered->judder.toStdString();
    const ProbedVideo video = probeVideo(path(QStringLiteral("hd.mp4")));
    EXPECT_EQ(video.width, 1920);
    EXPECT_EQ(video.height, 1080);
    EXPECT_EQ(video.frameRate, QStringLiteral("50/1"));
    EXPECT_EQ(video.sampleAspectRatio, QStringLiteral("1:1"));

    // The dialog starts with the project's delivery; back at the DVD frame the rate is the project's.
    const Delivery delivery = deliveryOf(form->model().settings);
    EXPECT_EQ(delivery.size.key, QStringLiteral("1920x1080"));
    EXPECT_EQ(delivery.rate->key, QStringLiteral("50"));
    prompter.script(Answer::No);
    exportVideo({0, 18, false, false, 0}, QString());
    EXPECT_EQ(offered->size, 2);
    EXPECT_EQ(offered->rate, 4);
    EXPECT_TRUE(offered->judder.contains(QStringLiteral(": 2.88 rows a frame;")))
        << offered->judder.toStdString();
}

// A preset chosen by keys fills in the format, size and rate; any change of them shows Custom.
TEST_F(ExportVideo, APresetChosenInTheDialogIsWhatTheExportWrites)
{
    std::optional<QString> shownFormat;
    dialogs.onExec = [&](QDialog &dialog) {
        auto *preset = dialog.findChild<QComboBox *>(QStringLiteral("cbxPreset"));
        auto *format = dialog.findChild<QComboBox *>(QStringLiteral("cbxVideoFormat"));
        auto *size = dialog.findChild<QComboBox *>(QStringLiteral("cbxVideoSize"));
        auto *transparent = dialog.findChild<QCheckBox *>(QStringLiteral("chkTransparent"));
        EXPECT_TRUE(preset && format && size && transparent);
        if (!preset || !format || !size || !transparent)
            return int(QDialog::Rejected);
        EXPECT_EQ(preset->currentText(), QStringLiteral("Custom"));
        EXPECT_EQ(preset->accessibleName(), QStringLiteral("Preset"));
        const int row = preset->findText(QStringLiteral("Editing 1080p — DNxHR HQ"));
        EXPECT_GT(row, 0);
        preset->setFocus();
        QTest::keyClick(preset, Qt::Key_Home);
        for (int i = 0; i < row; ++i)
            QTest::keyClick(preset, Qt::Key_Down);
        EXPECT_EQ(preset->currentIndex(), row);
        shownFormat = format->currentText();
        EXPECT_EQ(size->currentText(), QStringLiteral("Full HD (1920 × 1080)"));
        EXPECT_FALSE(transparent->isEnabled());
        // Another size is no longer the preset; back again, it is.
        chooseRow(*size, 1);
        EXPECT_EQ(preset->currentText(), QStringLiteral("Custom"));
        chooseRow(*size, 2);
        EXPECT_EQ(preset->currentText(), QStringLiteral("Editing 1080p — DNxHR HQ"));
        return int(QDialog::Accepted);
    };
    dialogs.scriptFile(path(QStringLiteral("edit")));
    clickExport(QStringLiteral("menuExportVideo"), {});
    EXPECT_EQ(dialogs.unansweredScript(), 0);
    EXPECT_TRUE(prompter.empty()) << prompter.texts().front().toStdString();
    EXPECT_EQ(shownFormat, QStringLiteral("DNxHR HQ video (MXF or MOV)"));

    const FileDialogRequest &request = dialogs.fileRequests().back().request;
    EXPECT_EQ(request.filter,
              QStringLiteral("MXF Files (*.mxf)|*.mxf|QuickTime Movies (*.mov)|*.mov|All Files (*.*)|*.*"));
    const ProbedVideo video = probeVideo(path(QStringLiteral("edit.mxf")));
    EXPECT_EQ(video.codec, QStringLiteral("dnxhd"));
    EXPECT_EQ(video.profile, QStringLiteral("DNXHR HQ"));
    EXPECT_EQ(video.width, 1920);
    EXPECT_EQ(video.frameRate, QStringLiteral("25/1"));
    EXPECT_EQ(video.colourPrimaries, QStringLiteral("bt709"));
    const Delivery delivery = deliveryOf(form->model().settings);
    EXPECT_EQ(delivery.format, DeliveryFormat::DnxhrHq);
    EXPECT_FALSE(delivery.rate); // the project's own rate, as the preset keeps it
}

// Save as Preset keeps the delivery under a name in the settings file's own section; the
// next Export Video offers it.
TEST_F(ExportVideo, SaveAsPresetKeepsTheDeliveryForTheNextExport)
{
    int asked = 0;
    dialogs.onExec = [&](QDialog &dialog) {
        if (dialog.objectName() == QStringLiteral("PresetNameForm")) {
            ++asked;
            auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("txtPresetName"));
            EXPECT_TRUE(name);
            if (!name)
                return int(QDialog::Rejected);
            name->setFocus();
            QTest::keyClicks(name, QStringLiteral("Festival grade"));
            return int(QDialog::Accepted);
        }
        auto *format = dialog.findChild<QComboBox *>(QStringLiteral("cbxVideoFormat"));
        auto *preset = dialog.findChild<QComboBox *>(QStringLiteral("cbxPreset"));
        auto *save = dialog.findChild<QPushButton *>(QStringLiteral("cmdSavePreset"));
        EXPECT_TRUE(format && preset && save);
        if (!format || !preset || !save)
            return int(QDialog::Rejected);
        chooseRow(*format, format->findText(QStringLiteral("DPX pictures, 10-bit, one per frame")));
        EXPECT_EQ(preset->currentText(), QStringLiteral("Custom"));
        QTest::mouseClick(save, Qt::LeftButton);
        EXPECT_EQ(preset->currentText(), QStringLiteral("Festival grade"));
        return int(QDialog::Rejected);
    };
    clickExport(QStringLiteral("menuExportVideo"), {});
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(prompter.empty());
    const QString settings = settingsText();
    for (const char *line : {"[Delivery Presets]\n", "Preset1=Festival grade|DVD||dpx|18|\n", "Count=1\n"})
        EXPECT_TRUE(settings.contains(QLatin1String(line))) << line << " in " << settings.toStdString();

    std::optional<QString> offered;
    dialogs.onExec = [&](QDialog &dialog) {
        auto *preset = dialog.findChild<QComboBox *>(QStringLiteral("cbxPreset"));
        offered = preset ? preset->itemText(preset->count() - 1) : QString();
        return int(QDialog::Rejected);
    };
    clickExport(QStringLiteral("menuExportVideo"), {});
    EXPECT_EQ(offered, QStringLiteral("Festival grade"));
}

TEST_F(ExportVideo, TransparentPngFramesAndTheReplaceQuestion)
{
    exportVideo({2, 18, true}, path(QStringLiteral("frames/roll.png")));
    EXPECT_TRUE(prompter.empty());
    const QStringList files = QDir(path(QStringLiteral("frames"))).entryList(QDir::Files, QDir::Name);
    ASSERT_FALSE(files.isEmpty());
    EXPECT_EQ(files.first(), QStringLiteral("roll_00001.png"));
    const QImage first(path(QStringLiteral("frames/roll_00001.png")));
    EXPECT_TRUE(first.hasAlphaChannel());
    EXPECT_EQ(qAlpha(first.pixel(2, 2)), 0);

    // Again into the same name: the first frame exists, and No keeps everything.
    // The delivery changed the project: No to saving it first.
    const QDateTime written = QFileInfo(path(QStringLiteral("frames/roll_00001.png"))).lastModified();
    prompter.script(Answer::No);
    prompter.script(Answer::No);
    exportVideo({2, 18, true}, path(QStringLiteral("frames/roll.png")));
    ASSERT_EQ(prompter.texts().size(), 2u);
    EXPECT_TRUE(prompter.texts()[1].startsWith(path(QStringLiteral("frames/roll_00001.png"))));
    EXPECT_EQ(QFileInfo(path(QStringLiteral("frames/roll_00001.png"))).lastModified(), written);
}

// The earlier file is replaced only by a whole new one: after a cancel it is as it was,
// nothing else is left in the folder, and the status line says so.
TEST_F(ExportVideo, CancelInTheProgressWindowKeepsTheEarlierFileAndSaysSo)
{
    const QString file = path(QStringLiteral("roll.mov"));
    const QByteArray earlier("the roll of yesterday");
    ASSERT_TRUE(writeFileBytes(file, earlier));
    const QStringList before =
        QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    prompter.script(Answer::Yes); // replace it
    exportVideo({1, 18, true}, file, [&](ExportProgressWindow &window) {
        if (label(window, "lblSaved").startsWith(QStringLiteral("00:00.000 ")))
            return false;
        EXPECT_EQ(label(window, "lblOutputFormat"), QStringLiteral("ProRes 4444 video (MOV)"));
        window.findChild<QPushButton *>(buttonNames::progressCancel)->click();
        return true;
    });
    ASSERT_EQ(prompter.texts().size(), 1u);
    EXPECT_TRUE(prompter.texts()[0].startsWith(file));
    EXPECT_EQ(status(), QStringLiteral("   The export was cancelled: '") + file +
                            QStringLiteral("' is not written and keeps the earlier file."));
    EXPECT_EQ(readFileBytes(file), earlier);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
}

TEST_F(ExportVideo, RefusalsAndCancelledDialogsWriteNothing)
{
    // The dialog cancelled: no file dialog.
    exportVideo({0, 18, false, false}, QString());
    EXPECT_EQ(dialogs.fileRequests().size(), 1u);

    // The file dialog cancelled.
    scriptDialog({});
    dialogs.scriptCancel();
    click(QStringLiteral("menuExportVideo"));
    EXPECT_EQ(dialogs.fileRequests().size(), 2u);
    EXPECT_TRUE(QDir(folder.path()).entryList({QStringLiteral("*.mp4")}, QDir::Files).isEmpty());

    // Without pan controls.
    removeAll(EntityKind::PanControl);
    markUnmodified();
    click(QStringLiteral("menuExportVideo"));
    EXPECT_EQ(prompter.texts(), std::vector<QString>{noPanControlForVideoMessage()});
}

TEST(VideoTargetName, AddsTheExtensionOfTheFormatUnderItsFilter)
{
    const struct
    {
        const char *chosen;
        int filter;
        DeliveryFormat format;
        const char *target;
    } cases[] = {
        {"/f/roll", 0, DeliveryFormat::H264, "/f/roll.mp4"},
        {"/f/roll.MP4", 0, DeliveryFormat::H264, "/f/roll.MP4"},
        {"/f/roll.mpg", 1, DeliveryFormat::H264, "/f/roll.mpg"},
        {"/f/roll", 0, DeliveryFormat::ProRes4444, "/f/roll.mov"},
        {"/f/roll", 0, DeliveryFormat::PngSequence, "/f/roll_%05d.png"},
        {"/f/take_%05d.png", 0, DeliveryFormat::PngSequence, "/f/take_%05d.png"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(videoTargetName(QString::fromLatin1(c.chosen), c.filter, c.format),
                  QLatin1String(c.target));
}

} // namespace
} // namespace quillaby::testing

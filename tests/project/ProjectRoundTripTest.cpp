/*
 * Tests that writeProject and readProject are inverses. A sample model written to a temporary
 * folder reads back entity for entity and rewrites to the same bytes, also after loadProject has
 * loaded another file into the same model first. The helpers build entities with fields at their
 * limits or with characters that need escaping, and sampleModel stores them in slots out of order.
 * Models are compared through orderedSlots, kind by kind in row order, so their slot numbers may
 * differ. Further tests pin the exact element layout, number forms under a comma locale, the empty
 * model and the reporting of a save that cannot be written.
 */
#include "project/LoadProject.h"
#include "project/ProjectReader.h"
#include "project/ProjectWriter.h"

#include "FileBytes.h"
#include "QtPrinters.h"
#include "RecordingPrompter.h"
#include "ScopedLocale.h"
#include "model/RowOrder.h"
#include "settings/RecentFiles.h"
#include "settings/SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace quillaby;
using quillaby::testing::readFileBytes;
using quillaby::testing::RecordingPrompter;
using quillaby::testing::ScopedLocale;
using quillaby::testing::writeFileBytes;

namespace {

// Derives styles, colour and h from alignment and layer so that the sample modes differ: alignment
// 3 with layer 1 gives bold false, italic false, strikethru true, color -16777213 and h -30, which
// the file shows as SU, -16777213 and -30.
TextMode textMode(const QString &id, std::int16_t alignment, std::int16_t layer, double linespace)
{
    TextMode mode;
    mode.id = id;
    mode.font = QStringLiteral("Times & Co");
    mode.size = 14;
    mode.bold = alignment % 2 == 0;
    mode.italic = layer == 2;
    mode.strikethru = alignment == 3;
    mode.underline = true;
    mode.color = -16777216 + alignment;
    mode.alignment = static_cast<Alignment>(alignment);
    mode.h = static_cast<std::int16_t>(-10 * alignment);
    // The largest std::int16_t, to check that the limit survives the round trip.
    mode.h2 = 32767;
    mode.linespace = linespace;
    mode.layer = static_cast<Layer>(layer);
    return mode;
}

TextField textField(std::int16_t v, const QString &text, std::int16_t mode, bool hide)
{
    TextField field;
    field.v = v;
    field.text = text;
    field.textmode = mode;
    field.hide = hide;
    return field;
}

// Border rounding and border colour sit at the largest int16 and int32 values, so the writer must
// keep values at their limits.
Shape shape(std::int16_t v, Layer layer, bool hide)
{
    Shape s;
    s.v = v;
    s.h = -5;
    s.width = 300;
    s.height = 20;
    s.type = ShapeType::Rhomb;
    s.drawmode = DrawMode::XorPen;
    s.borderstyle = 6;
    s.fillstyle = 7;
    s.layer = layer;
    s.borderwidth = 0;
    s.borderrounding = 32767;
    s.bordercolor = 2147483647;
    s.fillcolor = 65535;
    s.hide = hide;
    return s;
}

// Its numbers check number forms: the file shows acc in exponent form as 1E-05 and dec with all 15
// significant digits.
PanControl pan(std::int16_t v, double vel, bool hide)
{
    PanControl p;
    p.v = v;
    p.pause = 0.1;
    p.acc = 1E-05;
    p.vel = vel;
    p.dec = 123456.789012345;
    p.hide = hide;
    return p;
}

// A project in a temporary folder, with picture files next to it and in a subfolder.
class ProjectFiles : public ::testing::Test
{
protected:
    // Saves a 4 by 3 red BMP both next to the project and in pics, so pictures are stored as
    // logo.bmp and pics\a.bmp and decode on reading.
    void SetUp() override
    {
        ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("pics")));
        QImage image(4, 3, QImage::Format_RGB32);
        image.fill(Qt::red);
        ASSERT_TRUE(image.save(path("logo.bmp")));
        ASSERT_TRUE(image.save(path("pics/a.bmp")));
    }

    QString path(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }

    CreditsModel sampleModel() const
    {
        CreditsModel model;
        model.settings.format = VideoFormat::NtscFilm;
        model.settings.ratio = AspectRatio::FourThree;
        model.settings.background = Background::White;
        model.settings.direction = Direction::Reverse;
        // Picture mode with a file that exists, so the AVI background is written and its image
        // decodes on reading.
        model.settings.aviBackgroundMode = AviBackground::Picture;
        model.settings.avibackground = path("logo.bmp");

        // Slots out of row order, so that the file's order is the rows' order.
        model.textModes.store(5, textMode(QStringLiteral("\u00DCberschrift \u20AC"), 0, 0, 1));
        // The id needs escaping in two places that the file writes differently: &lt;&amp;> as the
        // mode's id attribute and &lt;&amp;&gt; as a field's text mode text.
        model.textModes.store(2, textMode(QStringLiteral("Body <&>"), 1, 1, 1.5));
        model.textModes.store(9, textMode(QStringLiteral("names"), 2, 2, 0.5));
        model.textModes.store(3, textMode(QStringLiteral("Justified"), 3, 1, -2));

        // The fields refer to text mode slots 5, 2, 9 and 3, which the file replaces with the
        // modes' ids.
        model.textFields.store(
            4, textField(300, QStringLiteral("Director|Jane \u0141\u00F3d\u017A|"), 5, false));
        model.textFields.store(1, textField(-20, QStringLiteral("  "), 2, true));
        model.textFields.store(7, textField(300, QStringLiteral("Cast"), 9, false));
        // An empty text is written as the self-closing <text />.
        model.textFields.store(8, textField(32767, QString(), 3, false));

        // Sets every optional picture field: crop area, transparent colour, flags and hide, all of
        // which the plain picture's element leaves out.
        Picture full;
        full.v = 100;
        full.h = 10;
        full.h2 = 20;
        full.stretch = 0.8333333f;
        full.filename = path("pics/a.bmp");
        full.flags = 3;
        full.layer = Layer::Back;
        full.x1 = 1;
        full.x2 = 3;
        full.y1 = 0;
        full.y2 = 2;
        full.hasTransparentColor = true;
        full.transparentcolor = 0xFFFFFF;
        full.hide = true;
        Picture plain;
        plain.v = 50;
        plain.filename = path("logo.bmp");
        Picture missing;
        missing.v = 50;
        missing.h = 1;
        missing.stretch = 2.5f;
        // Points into a folder that is never created, so reading gives the one warning of the
        // round trip.
        missing.filename = path("gone/missing.bmp");
        model.pictures.store(1, full);
        model.pictures.store(2, plain);
        model.pictures.store(3, missing);

        model.shapes.store(2, shape(40, Layer::Front, false));
        model.shapes.store(1, shape(400, Layer::Back, true));

        // Written as v="initial" rather than as a number.
        model.panControls.store(3, pan(initialPanPosition, 37.5, false));
        model.panControls.store(1, pan(500, 100, false));
        model.panControls.store(2, pan(0, 0.125, true));
        return model;
    }

    QTemporaryDir m_dir;
};

// Entities compare kind by kind in row order, so that models whose slots differ can be the same.
template <typename Fields>
void expectSameKind(const CreditsModel &a, const CreditsModel &b, EntityKind kind, Fields fields)
{
    // orderedSlots gives each model's slots in row order; the counts must match before rows are
    // paired by index.
    const std::vector<int> slotsA = orderedSlots(a, kind);
    const std::vector<int> slotsB = orderedSlots(b, kind);
    ASSERT_EQ(slotsA.size(), slotsB.size()) << "kind " << kindIndex(kind);
    for (size_t i = 0; i < slotsA.size(); ++i)
        EXPECT_EQ(fields(a, slotsA[i]), fields(b, slotsB[i])) << "kind " << kindIndex(kind) << ", row " << i;
}

void expectSameModel(const CreditsModel &a, const CreditsModel &b)
{
    // The AVI image is compared only as null or not, since its pixels come from decoding.
    const auto settings = [](const ProjectSettings &s) {
        return std::tuple(s.format, s.ratio, s.background, s.aviBackgroundMode, s.avibackground,
                          s.aviBackgroundImage.isNull(), s.direction);
    };
    EXPECT_EQ(settings(a.settings), settings(b.settings));
    expectSameKind(a, b, EntityKind::TextMode, [](const CreditsModel &m, int slot) {
        const TextMode &t = m.textModes[slot];
        return std::tuple(t.id, t.color, t.bold, t.italic, t.strikethru, t.underline, t.font, t.size,
                          t.alignment, t.h, t.h2, t.linespace, t.layer);
    });
    expectSameKind(a, b, EntityKind::TextField, [](const CreditsModel &m, int slot) {
        const TextField &t = m.textFields[slot];
        // The text mode is compared by id, as its slot may differ between the models.
        return std::tuple(t.v, t.text, m.textModes[t.textmode].id, t.hide);
    });
    expectSameKind(a, b, EntityKind::Picture, [](const CreditsModel &m, int slot) {
        const Picture &p = m.pictures[slot];
        // Images compare by size only; the transparent colour counts only where the picture has
        // one, since it is not in the file otherwise.
        return std::tuple(p.v, p.h, p.h2, p.stretch, p.filename, p.image.size(), p.flags, p.layer, p.x1, p.x2,
                          p.y1, p.y2, p.hasTransparentColor, p.hasTransparentColor ? p.transparentcolor : 0,
                          p.hide);
    });
    expectSameKind(a, b, EntityKind::Shape, [](const CreditsModel &m, int slot) {
        const Shape &s = m.shapes[slot];
        return std::tuple(s.v, s.h, s.width, s.height, s.type, s.drawmode, s.borderstyle, s.fillstyle,
                          s.layer, s.borderwidth, s.borderrounding, s.bordercolor, s.fillcolor, s.hide);
    });
    expectSameKind(a, b, EntityKind::PanControl, [](const CreditsModel &m, int slot) {
        const PanControl &p = m.panControls[slot];
        return std::tuple(p.v, p.pause, p.acc, p.vel, p.dec, p.hide);
    });
}

// The sample's pictures as the reader gives them: decoded where the file exists.
void decodePictures(CreditsModel &model)
{
    // The missing file gives a null QImage, as reading the project would.
    for (int slot : model.liveSlots(EntityKind::Picture))
        model.pictures[slot].image = QImage(model.pictures[slot].filename);
    model.settings.aviBackgroundImage = QImage(model.settings.avibackground);
}

TEST_F(ProjectFiles, WrittenModelReadsBackEntityForEntityAndRewritesByteForByte)
{
    CreditsModel original = sampleModel();
    decodePictures(original);
    const QString project = path("show.qby");
    ASSERT_EQ(writeProject(original, project), std::nullopt);
    const QByteArray written = readFileBytes(project);
    // The file on disk equals projectFileBytes for the same model and path, which lets later tests
    // check bytes without writing.
    EXPECT_EQ(written, projectFileBytes(original, project));

    CreditsModel read;
    RecordingPrompter prompter;
    ASSERT_EQ(readProject(project, read, prompter), ReadOutcome::Read);
    // Only the picture whose file is gone is reported.
    ASSERT_EQ(prompter.entries().size(), 1u);
    EXPECT_TRUE(prompter.entries()[0].text.contains(path("gone/missing.bmp")));
    expectSameModel(original, read);

    ASSERT_EQ(writeProject(read, project), std::nullopt);
    // Rewriting what was read gives the first file's bytes, so reading keeps everything the writer
    // puts out.
    EXPECT_EQ(readFileBytes(project), written);
}

TEST_F(ProjectFiles, ReadsTheSameAfterAnotherProjectWasOpen)
{
    CreditsModel original = sampleModel();
    decodePictures(original);
    const QString project = path("show.qby");
    ASSERT_EQ(writeProject(original, project), std::nullopt);

    // Defaults come from a settings file in the temporary folder that the test never writes.
    const NewProjectDefaults defaults = readNewProjectDefaults(SettingsFile(path("Quillaby.ini")));
    RecordingPrompter prompter;
    const LoadServices services{defaults, prompter};
    CreditsModel model;
    // values.qby first fills every kind with other values; the second load must replace them all.
    ASSERT_TRUE(loadProject(QStringLiteral(QUILLABY_TEST_FIXTURES "/values.qby"), model, services).loaded);
    ASSERT_TRUE(loadProject(project, model, services).loaded);
    expectSameModel(original, model);
    EXPECT_EQ(projectFileBytes(model, project), readFileBytes(project));
}

TEST_F(ProjectFiles, FileHoldsTheElementsInTheirOrderAndForms)
{
    const QByteArray bytes = projectFileBytes(sampleModel(), path("show.qby"));
    // The AVI background is written as a full path with backslashes, unlike picture names, which
    // are relative.
    const QByteArray start = "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n"
                             "<QUILLABY version=\"1\">\n"
                             "\t<format>3</format>\n"
                             "\t<ratio>1</ratio>\n"
                             "\t<background>5</background>\n"
                             "\t<avibackground>" +
                             QDir::toNativeSeparators(path("logo.bmp")).replace(u'/', u'\\').toLatin1() +
                             "</avibackground>\n"
                             "\t<direction>2</direction>\n"
                             "\t<textmodes>\n"
                             "\t\t<textmode id=\"Body &lt;&amp;>\">\n"
                             "\t\t\t<font>Times &amp; Co</font>\n"
                             "\t\t\t<size>14</size>\n"
                             "\t\t\t<style>U</style>\n"
                             "\t\t\t<color>-16777215</color>\n"
                             "\t\t\t<alignment>center</alignment>\n"
                             "\t\t\t<h>-10</h>\n"
                             "\t\t\t<h2>32767</h2>\n"
                             "\t\t\t<linespace>1.5</linespace>\n"
                             "\t\t\t<layer>middle</layer>\n"
                             "\t\t</textmode>\n";
    EXPECT_TRUE(bytes.startsWith(start)) << bytes.left(start.size()).toStdString();
    // The expected order puts the pictures at v 50 first, h 0 before h 1, and then the one at v
    // 100, whatever their slots.
    const QByteArray expectedParts[] = {
        "\t\t<textmode id=\"Justified\">\n\t\t\t<font>Times &amp; Co</font>\n\t\t\t<size>14</size>\n"
        "\t\t\t<style>SU</style>\n\t\t\t<color>-16777213</color>\n\t\t\t<alignment>justify</alignment>\n"
        "\t\t\t<h>-30</h>\n\t\t\t<h2>32767</h2>\n\t\t\t<linespace>-2</linespace>\n",
        "<textmode id=\"\xDC"
        "berschrift &#8364;\">",
        "\t\t<textfield v=\"-20\">\n\t\t\t<text>  </text>\n\t\t\t<textmode>Body &lt;&amp;&gt;</textmode>\n"
        "\t\t\t<hide />\n\t\t</textfield>\n",
        "<text>Director|Jane &#321;\xF3"
        "d&#378;|</text>",
        "\t\t<textfield v=\"32767\">\n\t\t\t<text />\n",
        "\t\t<picture v=\"50\" h=\"0\">\n\t\t\t<h2>0</h2>\n\t\t\t<stretch>1</stretch>\n"
        "\t\t\t<filename>logo.bmp</filename>\n\t\t\t<layer>middle</layer>\n\t\t</picture>\n",
        "<filename>gone\\missing.bmp</filename>",
        "\t\t<picture v=\"100\" h=\"10\">\n\t\t\t<h2>20</h2>\n\t\t\t<stretch>0.8333333</stretch>\n"
        "\t\t\t<filename>pics\\a.bmp</filename>\n\t\t\t<croparea x1=\"1\" y1=\"0\" x2=\"3\" y2=\"2\" />\n"
        "\t\t\t<transparentcolor>16777215</transparentcolor>\n\t\t\t<layer>back</layer>\n"
        "\t\t\t<flags>3</flags>\n\t\t\t<hide />\n\t\t</picture>\n",
        "\t\t<shape v=\"40\" h=\"-5\">\n\t\t\t<width>300</width>\n\t\t\t<height>20</height>\n"
        "\t\t\t<type>3</type>\n\t\t\t<drawmode>7</drawmode>\n\t\t\t<borderstyle>6</borderstyle>\n"
        "\t\t\t<fillstyle>7</fillstyle>\n\t\t\t<layer>front</layer>\n\t\t\t<borderwidth>0</borderwidth>\n"
        "\t\t\t<borderrounding>32767</borderrounding>\n\t\t\t<bordercolor>2147483647</bordercolor>\n"
        "\t\t\t<fillcolor>65535</fillcolor>\n\t\t</shape>\n",
        "\t\t<pancontrol v=\"0\">\n\t\t\t<dec>123456.789012345</dec>\n\t\t\t<pause>0.1</pause>\n"
        "\t\t\t<vel>0.125</vel>\n\t\t\t<acc>1E-05</acc>\n\t\t\t<hide />\n\t\t</pancontrol>\n",
        "\t\t<pancontrol v=\"initial\">\n\t\t\t<dec>123456.789012345</dec>\n\t\t\t<pause>0.1</pause>\n"
        "\t\t\t<vel>37.5</vel>\n\t\t\t<acc>1E-05</acc>\n\t\t</pancontrol>\n",
    };
    // Each part is searched from where the previous one was found, so a part that is missing or
    // earlier than the last gives an index below from.
    qsizetype from = start.size();
    for (const QByteArray &part : expectedParts) {
        const qsizetype at = bytes.indexOf(part, from);
        EXPECT_GE(at, from) << "missing or out of order: " << part.toStdString();
        // max keeps the search position from going back after a part was not found.
        from = std::max(from, at);
    }
    // The pan controls container is the last of the five.
    EXPECT_TRUE(bytes.endsWith("\t</pancontrols>\n</QUILLABY>\n"));
}

TEST_F(ProjectFiles, EmptyModelWritesEveryContainerAndNoAviBackground)
{
    CreditsModel model;
    model.settings.avibackground = path("logo.bmp"); // kept, but mode 1 does not save it
    // A fresh model writes format 1, ratio 2, background 2 and direction 1, and each empty
    // container as a self-closing element.
    EXPECT_EQ(projectFileBytes(model, path("show.qby")),
              QByteArray("<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n<QUILLABY version=\"1\">\n"
                         "\t<format>1</format>\n\t<ratio>2</ratio>\n\t<background>2</background>\n"
                         "\t<direction>1</direction>\n\t<textmodes />\n\t<textfields />\n\t<pictures />\n"
                         "\t<shapes />\n\t<pancontrols />\n</QUILLABY>\n"));
}

TEST_F(ProjectFiles, LinespaceIsWrittenShortAndReadAsWritten)
{
    CreditsModel model;
    model.textModes.store(1, textMode(QStringLiteral("m"), 0, 0, 1.125));
    const QString project = path("show.qby");
    ASSERT_EQ(writeProject(model, project), std::nullopt);
    // 1.125 is written with two decimals as 1.12 and reads back as 1.12, not as 1.125.
    EXPECT_TRUE(readFileBytes(project).contains("<linespace>1.12</linespace>"));
    CreditsModel read;
    RecordingPrompter prompter;
    ASSERT_EQ(readProject(project, read, prompter), ReadOutcome::Read);
    EXPECT_EQ(read.textModes[1].linespace, 1.12);
}

TEST_F(ProjectFiles, CommaLocaleWritesCommaAndReadsBothSeparators)
{
    // Under a German locale vel and stretch are written with a decimal comma.
    const ScopedLocale german(QLocale(QLocale::German, QLocale::Germany));
    CreditsModel model;
    model.panControls.store(1, pan(10, 37.5, false));
    model.pictures.store(1, Picture{});
    model.pictures[1].stretch = 1.5f;
    model.textModes.store(1, textMode(QStringLiteral("m"), 0, 0, 1.5));
    const QString project = path("show.qby");
    ASSERT_EQ(writeProject(model, project), std::nullopt);
    QByteArray bytes = readFileBytes(project);
    EXPECT_TRUE(bytes.contains("<vel>37,5</vel>"));
    EXPECT_TRUE(bytes.contains("<stretch>1,5</stretch>"));
    EXPECT_TRUE(bytes.contains("<linespace>1.5</linespace>")); // always with a point

    // The file is read once with a comma and once with a point in vel; the comma form is put back
    // after each pass so the next replacement finds it.
    for (const QByteArray &form : {QByteArray("37,5"), QByteArray("37.5")}) {
        bytes.replace(QByteArray("<vel>37,5</vel>"), "<vel>" + form + "</vel>");
        ASSERT_TRUE(writeFileBytes(project, bytes));
        CreditsModel read;
        RecordingPrompter prompter;
        ASSERT_EQ(readProject(project, read, prompter), ReadOutcome::Read);
        EXPECT_EQ(read.panControls[1].vel, 37.5) << form.toStdString();
        EXPECT_EQ(read.pictures[1].stretch, 1.5f);
        bytes.replace("<vel>" + form + "</vel>", QByteArray("<vel>37,5</vel>"));
    }
}

TEST_F(ProjectFiles, FailedSaveIsReportedAndKeepsTheEarlierFile)
{
    const CreditsModel model = sampleModel();
    // The folder is taken by a plain file: nothing can be written there.
    const QString blocked = path("logo.bmp") + QStringLiteral("/show.qby");
    // A failed write returns its error text, which projectNotSavedMessage puts in parentheses
    // after the path.
    const std::optional<QString> failure = writeProject(model, blocked);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(projectNotSavedMessage(blocked, *failure), QStringLiteral("The file '") + blocked +
                                                             QStringLiteral("' cannot be saved.\n(") +
                                                             *failure + u')');

    // A folder where the file should be is not replaced either.
    ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("taken.qby")));
    // Writing onto an existing folder also fails, and the folder is left in place.
    EXPECT_TRUE(writeProject(model, path("taken.qby")).has_value());
    EXPECT_TRUE(QFileInfo(path("taken.qby")).isDir());
}

} // namespace

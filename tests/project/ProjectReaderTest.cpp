/*
 * Tests readProject on fixture files and on files written inside each test. Each fixture case
 * names a file, the ReadOutcome it must give, the messages the RecordingPrompter must collect in
 * order, and an optional check of the model; one parameterized body runs them all. GeneratedFiles
 * writes bytes into a temporary folder and reads them into its own model and prompter, to test
 * limits on counts, huge values and unknown numbers. Out-of-range and malformed values fall back
 * without a message, while files that are not a readable project, or hold an unresolved text mode,
 * end the read with exactly one warning or error.
 */
#include "project/ProjectReader.h"
#include "model/EnumTable.h"
#include "project/ProjectWriter.h"

#include "FileBytes.h"
#include "QtPrinters.h"
#include "RecordingPrompter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

using namespace quillaby;
using quillaby::testing::RecordingPrompter;

namespace {

// The same folder replaces the <dir> placeholder in expected messages.
QString fixture(const QString &name)
{
    return QDir(QStringLiteral(QUILLABY_TEST_FIXTURES)).filePath(name);
}

struct Expected
{
    MessageIcon icon;
    QString text;
};

struct FixtureCase
{
    const char *file;
    ReadOutcome outcome;
    // Messages, with "<path>" standing for the fixture's path and "<dir>" for its folder.
    std::vector<Expected> messages;
    // May be empty, in which case only the outcome and the messages are compared.
    std::function<void(const CreditsModel &)> check;
};

class FixtureFiles : public ::testing::TestWithParam<FixtureCase>
{};

TEST_P(FixtureFiles, ReadAsTheFileSays)
{
    const FixtureCase &c = GetParam();
    const QString path = fixture(QString::fromLatin1(c.file));
    CreditsModel model;
    RecordingPrompter prompter;
    EXPECT_EQ(readProject(path, model, prompter), c.outcome);
    // ASSERT on the count, since the loop below indexes the recorded entries by the expected ones
    // and would otherwise run past the end.
    ASSERT_EQ(prompter.entries().size(), c.messages.size());
    for (size_t i = 0; i < c.messages.size(); ++i) {
        QString text = c.messages[i].text;
        // Placeholders are filled in at run time because the fixture folder is only known from the
        // build definition.
        text.replace(QStringLiteral("<path>"), path)
            .replace(QStringLiteral("<dir>"), QStringLiteral(QUILLABY_TEST_FIXTURES));
        EXPECT_EQ(prompter.entries()[i].icon, c.messages[i].icon);
        EXPECT_EQ(prompter.entries()[i].text, text);
    }
    if (c.check)
        c.check(model);
}

// Shared by every file that is not a readable project, including one that does not exist.
const QString notValid =
    QStringLiteral("The file '<path>' cannot be loaded as it is not a valid Quillaby project file.");

// Used for the files whose read must leave nothing behind.
void expectEmpty(const CreditsModel &model)
{
    for (EntityKind kind : allEntityKinds)
        EXPECT_EQ(model.liveCount(kind), 0);
}

// Expectations for values.qby, whose values lie at and beyond the limits of each field; where a
// result differs from the file, the comment names the reason.
void checkValues(const CreditsModel &m)
{
    // Settings: 7 is out of range, 4.5 rounds to the even 4.
    EXPECT_EQ(m.settings.format, VideoFormat::Pal);
    EXPECT_EQ(m.settings.ratio, AspectRatio::FourThree);
    EXPECT_EQ(m.settings.background, Background::Green);
    EXPECT_EQ(m.settings.direction, Direction::Reverse);

    ASSERT_EQ(m.textModes.liveCount(), 3);
    // The modes fill slots 1, 2 and 3 in the order the file lists them.
    const TextMode &plain = m.textModes[1];
    EXPECT_EQ(plain.id, QStringLiteral("Plain"));
    EXPECT_EQ(plain.layer, Layer::Middle);
    EXPECT_EQ(plain.linespace, 1);
    EXPECT_EQ(plain.h, 0);
    const TextMode &top = m.textModes[2];
    EXPECT_EQ(top.layer, Layer::Middle);
    EXPECT_EQ(top.alignment, Alignment::Left); // "Center" is not a word of the file
    EXPECT_EQ(top.size, 0);                    // 40000 does not fit
    EXPECT_EQ(top.color, 0);                   // nor does 3000000000
    EXPECT_EQ(top.linespace, 1.5);
    const TextMode &front = m.textModes[3];
    EXPECT_EQ(front.layer, Layer::Front); // the first element counts
    EXPECT_EQ(front.alignment, Alignment::Justify);
    EXPECT_TRUE(front.italic && front.underline);
    EXPECT_FALSE(front.bold || front.strikethru);
    EXPECT_EQ(front.h, 2); // halves to even
    EXPECT_EQ(front.h2, 4);

    ASSERT_EQ(m.textFields.liveCount(), 1);
    EXPECT_EQ(m.textFields[1].v, -2);
    EXPECT_EQ(m.textFields[1].text, QStringLiteral("  two  blanks  "));
    EXPECT_EQ(m.textFields[1].textmode, 3);
    EXPECT_TRUE(m.textFields[1].hide);

    ASSERT_EQ(m.pictures.liveCount(), 2);
    const Picture &first = m.pictures[1];
    EXPECT_EQ(first.stretch, 1.0f); // 1E300 is beyond a single-precision real
    EXPECT_EQ(first.flags, 2);
    EXPECT_EQ(first.x1, 0);
    EXPECT_EQ(first.x2, 30);
    EXPECT_TRUE(first.hasTransparentColor);
    EXPECT_EQ(first.transparentcolor, 0);
    EXPECT_TRUE(first.filename.isEmpty());
    EXPECT_FALSE(first.hasImage());
    const Picture &second = m.pictures[2];
    EXPECT_EQ(second.h, 7);
    EXPECT_EQ(second.flags, -1); // cut down, not made positive
    EXPECT_EQ(second.layer, Layer::Back);
    EXPECT_TRUE(second.hide);
    EXPECT_FALSE(second.hasTransparentColor);
    EXPECT_EQ(second.layer, Layer::Back);

    ASSERT_EQ(m.shapes.liveCount(), 2);
    const Shape &shape = m.shapes[1];
    EXPECT_EQ(shape.v, 100);
    EXPECT_EQ(shape.type, ShapeType::Oval);
    EXPECT_EQ(shape.drawmode, DrawMode::NotCopyPen);
    EXPECT_EQ(shape.fillcolor, 0); // made positive it no longer fits
    EXPECT_EQ(shape.bordercolor, 256);
    EXPECT_EQ(shape.borderwidth, 1);
    EXPECT_EQ(shape.borderrounding, 5);
    EXPECT_EQ(shape.layer, Layer::Middle);
    EXPECT_EQ(m.shapes[2].height, 0);

    ASSERT_EQ(m.panControls.liveCount(), 3);
    // The word initial becomes initialPanPosition.
    EXPECT_EQ(m.panControls[1].v, initialPanPosition);
    EXPECT_EQ(m.panControls[1].vel, 37.5);
    EXPECT_EQ(m.panControls[1].dec, 1.25);
    EXPECT_EQ(m.panControls[2].v, 0); // only the exact word marks the initial pan control
    EXPECT_EQ(m.panControls[2].pause, 2);
    EXPECT_EQ(m.panControls[2].acc, 3.5);
    EXPECT_EQ(m.panControls[3].v, 0);
    // A tiny negative velocity is kept as read, not clamped to zero.
    EXPECT_EQ(m.panControls[3].vel, -1E-05);
    EXPECT_TRUE(m.panControls[3].hide);
}

// Malformed, binary, truncated and absent files all give the same NotValid warning and an empty
// model.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, FixtureFiles,
    ::testing::Values(
        FixtureCase{"not-xml.qby", ReadOutcome::NotValid, {{MessageIcon::Warning, notValid}}, expectEmpty},
        FixtureCase{"binary.qby", ReadOutcome::NotValid, {{MessageIcon::Warning, notValid}}, expectEmpty},
        FixtureCase{"truncated.qby", ReadOutcome::NotValid, {{MessageIcon::Warning, notValid}}, expectEmpty},
        FixtureCase{
            "no-such-file.qby", ReadOutcome::NotValid, {{MessageIcon::Warning, notValid}}, expectEmpty},
        FixtureCase{"lowercase-root.qby",
                    ReadOutcome::NotValid,
                    {{MessageIcon::Warning, notValid}},
                    [](const CreditsModel &m) { EXPECT_EQ(m.settings.format, VideoFormat::Pal); }},
        FixtureCase{
            "version-2.qby",
            ReadOutcome::UnsupportedVersion,
            {{MessageIcon::Warning,
              QStringLiteral("This revision of Quillaby cannot handle a project file of version 2.")}},
            [](const CreditsModel &m) { EXPECT_EQ(m.settings.format, VideoFormat::Pal); }},
        FixtureCase{"version-1-comma-0.qby",
                    ReadOutcome::Read,
                    {},
                    [](const CreditsModel &m) { EXPECT_EQ(m.settings.format, VideoFormat::Ntsc); }},
        FixtureCase{
            "unknown-textmode.qby",
            ReadOutcome::UnknownTextMode,
            {{MessageIcon::Error,
              QStringLiteral("Corrupt modell file. Text mode 'title' is not found. Loading interrupted.")}},
            expectEmpty},
        FixtureCase{"values.qby", ReadOutcome::Read, {}, checkValues},
        FixtureCase{"missing-containers.qby",
                    ReadOutcome::Read,
                    {},
                    [](const CreditsModel &m) {
                        // The file holds a pan control but none of the other containers; a missing
                        // container reads as no entities, not as an error.
                        EXPECT_EQ(m.textModes.liveCount() + m.textFields.liveCount() +
                                      m.pictures.liveCount() + m.shapes.liveCount(),
                                  0);
                        ASSERT_EQ(m.panControls.liveCount(), 1);
                        EXPECT_EQ(m.panControls[1].vel, 50);
                    }},
        FixtureCase{
            "missing-picture.qby",
            ReadOutcome::Read,
            {{MessageIcon::Warning,
              QStringLiteral("The picture file '<dir>/pics/missing.bmp' cannot be read and is therefore "
                             "ignored.\n(Error: 53, File not found)")}},
            [](const CreditsModel &m) {
                // The picture keeps its absolute path, its other fields and its slot although its
                // image cannot be decoded; the second picture has no file name and gives no
                // message.
                ASSERT_EQ(m.pictures.liveCount(), 2);
                EXPECT_EQ(m.pictures[1].filename, QStringLiteral(QUILLABY_TEST_FIXTURES "/pics/missing.bmp"));
                EXPECT_EQ(m.pictures[1].h2, 30);
                EXPECT_EQ(m.pictures[1].stretch, 1.5f);
                EXPECT_FALSE(m.pictures[1].hasImage());
                EXPECT_TRUE(m.pictures[2].filename.isEmpty());
                // An AVI background that cannot be read: mode 2, its path, no picture, no message.
                EXPECT_EQ(m.settings.aviBackgroundMode, AviBackground::Picture);
                EXPECT_EQ(m.settings.avibackground, QStringLiteral("missing-background.bmp"));
                EXPECT_TRUE(m.settings.aviBackgroundImage.isNull());
                EXPECT_EQ(m.settings.background, Background::Red);
            }},
        FixtureCase{"external-entity.qby", ReadOutcome::Read, {}, [](const CreditsModel &m) {
                        // Entity references are not expanded: the id keeps them as literal text.
                        EXPECT_EQ(m.textModes[1].id, QStringLiteral("&secret;&lol2;"));
                    }}));

// Wraps elements in a version 1 project with the declaration the writer puts out, so each test
// writes only the part it varies.
QByteArray projectWith(const QByteArray &body)
{
    return "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n<QUILLABY version=\"1\">" + body + "</QUILLABY>";
}

class GeneratedFiles : public ::testing::Test
{
protected:
    // Every call overwrites generated.qby and reads into the fixture's one model, so each test
    // reads once.
    ReadOutcome read(const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(QStringLiteral("generated.qby"));
        EXPECT_TRUE(quillaby::testing::writeFileBytes(path, bytes));
        return readProject(path, m_model, m_prompter);
    }

    QTemporaryDir m_dir;
    CreditsModel m_model;
    RecordingPrompter m_prompter;
};

TEST_F(GeneratedFiles, TextModesBeyondTheHundredthAreIgnored)
{
    QByteArray modes;
    // 101 modes are offered; the first 100 fill slots 1 to 100, and m101 cannot be found,
    // findTextMode giving 0.
    for (int i = 1; i <= 101; ++i)
        modes += "<textmode id=\"m" + QByteArray::number(i) + "\"/>";
    EXPECT_EQ(read(projectWith("<textmodes>" + modes + "</textmodes>")), ReadOutcome::Read);
    EXPECT_EQ(m_model.textModes.liveCount(), 100);
    EXPECT_EQ(m_model.textModes[100].id, QStringLiteral("m100"));
    EXPECT_EQ(m_model.findTextMode(QStringLiteral("m101")), 0);
}

TEST_F(GeneratedFiles, TextFieldsBeyondTheTableAreNotLookedUp)
{
    QByteArray fields;
    for (int i = 0; i < 500; ++i)
        fields += "<textfield v=\"" + QByteArray::number(i) + "\"><textmode>m</textmode></textfield>";
    // The 501st field refers to an unknown mode, yet no error comes and it is not stored: fields
    // past the 500th are neither kept nor looked up.
    fields += "<textfield v=\"9\"><textmode>unknown</textmode></textfield>";
    EXPECT_EQ(read(projectWith("<textmodes><textmode id=\"m\"/></textmodes><textfields>" + fields +
                               "</textfields>")),
              ReadOutcome::Read);
    EXPECT_EQ(m_model.textFields.liveCount(), 500);
    EXPECT_TRUE(m_prompter.empty());
}

TEST_F(GeneratedFiles, ManyElementsAndHugeValuesDoNotHurt)
{
    QByteArray shapes;
    // 100000 shapes give 100 entities; 1e400 falls back to 0, a type of 1e308 to Rectangle, and a
    // 5,000,000-character id is kept whole.
    for (int i = 0; i < 100000; ++i)
        shapes += "<shape v=\"1e400\" h=\"-1e400\"><width>nan</width><type>1e308</type></shape>";
    const QByteArray longText(5'000'000, 'x');
    EXPECT_EQ(read(projectWith("<shapes>" + shapes + "</shapes><textmodes><textmode id=\"" + longText +
                               "\"/></textmodes>")),
              ReadOutcome::Read);
    EXPECT_EQ(m_model.shapes.liveCount(), 100);
    EXPECT_EQ(m_model.shapes[1].v, 0);
    EXPECT_EQ(m_model.shapes[1].type, ShapeType::Rectangle);
    EXPECT_EQ(m_model.textModes[1].id.size(), longText.size());
}

// A newer program may number more figures and raster modes: the numbers are
// kept without a message and saved back as they came.
TEST_F(GeneratedFiles, ShapeNumbersWithoutAValueAreKeptAndWrittenBack)
{
    // Type 9 and drawmode 40 have no enumerator, yet numberOf gives them back unchanged, and no
    // message is recorded.
    EXPECT_EQ(
        read(projectWith("<shapes><shape v=\"10\" h=\"20\"><type>9</type><drawmode>40</drawmode></shape>"
                         "<shape v=\"30\" h=\"20\"><type>0</type><drawmode>-17</drawmode></shape>"
                         "</shapes>")),
        ReadOutcome::Read);
    EXPECT_TRUE(m_prompter.empty());
    ASSERT_EQ(m_model.shapes.liveCount(), 2);
    EXPECT_EQ(numberOf(m_model.shapes[1].type), 9);
    EXPECT_EQ(numberOf(m_model.shapes[1].drawmode), 40);
    EXPECT_EQ(numberOf(m_model.shapes[2].type), 0);
    EXPECT_EQ(numberOf(m_model.shapes[2].drawmode), 17); // made positive, as every shape number
    // Written back, each number appears as read, with -17 already made positive on reading.
    const QByteArray written = projectFileBytes(m_model, m_dir.filePath(QStringLiteral("again.qby")));
    EXPECT_TRUE(written.contains("<type>9</type>")) << written.toStdString();
    EXPECT_TRUE(written.contains("<drawmode>40</drawmode>"));
    EXPECT_TRUE(written.contains("<type>0</type>"));
    EXPECT_TRUE(written.contains("<drawmode>17</drawmode>"));
}

TEST_F(GeneratedFiles, MissingVersionIsRefusedWithAnEmptyVersionText)
{
    // A root without a version attribute counts as an unsupported version; the message inserts an
    // empty version text, leaving only the final point.
    EXPECT_EQ(read("<QUILLABY><format>2</format></QUILLABY>"), ReadOutcome::UnsupportedVersion);
    EXPECT_EQ(m_prompter.texts(),
              std::vector<QString>{
                  QStringLiteral("This revision of Quillaby cannot handle a project file of version .")});
}

} // namespace

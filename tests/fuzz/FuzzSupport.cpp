/*
 * Shared set-up for the fuzz targets. LLVMFuzzerInitialize starts one QGuiApplication and copies
 * the demo's BMP pictures into a temporary folder. inputFile writes each input into that same
 * folder, so a loaded project finds the pictures beside it. Any check that breaks ends the run
 * through fail.
 */
#include "FuzzSupport.h"

#include "project/LoadProject.h"
#include "settings/RecentFiles.h"
#include "settings/SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace quillaby::fuzz {

namespace {

void startQt(char *programName)
{
    // A platform set by the caller is kept; otherwise offscreen lets the fuzzer run without a
    // display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt sees none of the fuzzer's options. The application lives as long as
    // the process: the fuzzer never returns to main.
    static int argc = 1;
    static char *argv[] = {programName, nullptr};
    static QGuiApplication application(argc, argv);
}

QString inputFolder()
{
    // Made on the first call and kept until the process ends, so the pictures and every input
    // share one folder.
    static QTemporaryDir folder;
    if (!folder.isValid())
        fail("no folder for the input files");
    return folder.path();
}

void provideDemoPictures()
{
    const QDir demo(QStringLiteral(QUILLABY_SOURCE_DIR "/examples/demo"));
    for (const QString &name : demo.entryList({QStringLiteral("*.bmp")}, QDir::Files)) {
        if (!QFile::copy(demo.filePath(name), QDir(inputFolder()).filePath(name)))
            fail("a picture of the demo could not be copied");
    }
}

} // namespace

QString inputFile(const std::uint8_t *data, std::size_t size, const QString &name)
{
    const QString path = QDir(inputFolder()).filePath(name);
    QFile file(path);
    // Truncate matters because each input reuses the same name: a shorter input must not keep the
    // tail of a longer one.
    const qint64 length = static_cast<qint64>(size);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(reinterpret_cast<const char *>(data), length) != length)
        fail("the input file could not be written");
    return path;
}

bool loadProjectFile(const QString &path, CreditsModel &model)
{
    SilentPrompter prompter;
    static const NewProjectDefaults defaults =
        readNewProjectDefaults(SettingsFile::inMemory(QStringLiteral("Quillaby.ini"), QByteArray()));
    return loadProject(path, model, {defaults, prompter}).loaded;
}

void fail(const char *what)
{
    std::fprintf(stderr, "fuzz finding: %s\n", what);
    std::abort();
}

} // namespace quillaby::fuzz

extern "C" int LLVMFuzzerInitialize(int *, char ***argv)
{
    quillaby::fuzz::startQt((*argv)[0]);
    quillaby::fuzz::provideDemoPictures();
    return 0;
}

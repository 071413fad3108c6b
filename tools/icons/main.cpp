// quillaby-icons: writes the program's picture as the desktop icons that the
// build installs: NAME.svg and NAME-SIZE.png for every SIZE given.
//   quillaby-icons FOLDER NAME SIZE...

#include "platform/AtomicFile.h"
#include "ui/main/ProgramIcon.h"

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

using namespace quillaby;

namespace {

// Prints the message to standard error and returns false, so a caller can write return fail(...).
bool fail(const QString &message)
{
    std::fprintf(stderr, "quillaby-icons: %s\n", message.toLocal8Bit().constData());
    return false;
}

bool writeIcons(const QStringList &arguments)
{
    // arguments[0] is the program itself, so at least a folder and a name are needed; no sizes at
    // all writes only the SVG.
    if (arguments.size() < 3)
        return fail(QStringLiteral("usage: quillaby-icons FOLDER NAME SIZE..."));
    const QDir folder(arguments[1]);
    const QString &name = arguments[2];
    // mkpath(".") makes the folder and any missing parents, and succeeds if they already exist.
    if (!folder.mkpath(QStringLiteral(".")))
        return fail(QStringLiteral("cannot make the folder %1").arg(folder.path()));
    const QString svg = folder.filePath(name + QStringLiteral(".svg"));
    if (const std::optional<QString> failure = writeFileAtomically(svg, programPictureSvg()))
        return fail(QStringLiteral("cannot write %1: %2").arg(svg, *failure));
    for (const QString &sizeText : arguments.mid(3)) {
        bool ok = false;
        const int size = sizeText.toInt(&ok);
        // A bad size stops the run, but files written for earlier sizes stay.
        if (!ok || size < 1 || size > 1024)
            return fail(QStringLiteral("not an icon size: %1").arg(sizeText));
        const QString png = folder.filePath(QStringLiteral("%1-%2.png").arg(name).arg(size));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        // The PNG is encoded in memory first, so the file on disk is replaced in one atomic write.
        if (!buffer.open(QIODevice::WriteOnly) || !programImage(size).save(&buffer, "PNG"))
            return fail(QStringLiteral("cannot draw %1").arg(png));
        if (const std::optional<QString> failure = writeFileAtomically(png, bytes))
            return fail(QStringLiteral("cannot write %1: %2").arg(png, *failure));
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    // A platform the caller sets is kept; otherwise offscreen lets the tool draw without a
    // display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return writeIcons(QCoreApplication::arguments()) ? 0 : 1;
}

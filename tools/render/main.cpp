// quillaby-render: renders a credits project without a window, for batch
// work, scripts and tests. See --help.

#include "RenderJob.h"
#include "RenderOptions.h"
#include "StderrPrompter.h"

#include <QGuiApplication>
#include <csignal>
#include <cstdio>
#include <variant>

using namespace quillaby;

namespace {

// Always the offscreen platform unless the caller names one: the renderer
// never opens a window, and its pictures should not depend on whether a
// display happens to be there.
void chooseOffscreenPlatform()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// A reader that goes away early (ffmpeg reading the raw video, head) makes the
// next write fail, which is reported, instead of ending the program unseen.
void reportClosedPipes()
{
#ifdef SIGPIPE
    std::signal(SIGPIPE, SIG_IGN);
#endif
}

// Qt's own notes (a missing runtime folder, a font stand-in) would mix with the
// renderer's messages on stderr, which scripts read; only a fatal one still shows.
void keepQtMessagesOut()
{
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type == QtFatalMsg)
            std::fprintf(stderr, "quillaby-render: %s\n", message.toLocal8Bit().constData());
    });
}

constexpr int exitDone = 0;
constexpr int exitWrongUsage = 2;

} // namespace

int main(int argc, char **argv)
{
    chooseOffscreenPlatform();
    reportClosedPipes();
    keepQtMessagesOut();
    QGuiApplication app(argc, argv);
    // The desktop program's name: the settings file lies in the same configuration folder.
    QGuiApplication::setApplicationName(QStringLiteral("Quillaby"));

    const ParsedCommandLine parsed = parseRenderCommandLine(QCoreApplication::arguments());
    if (const auto *request = std::get_if<RenderTextRequest>(&parsed)) {
        std::fputs(request->text.toLocal8Bit().constData(), stdout);
        return exitDone;
    }
    if (const auto *usage = std::get_if<RenderUsageError>(&parsed)) {
        printWrongUsage(usage->message);
        return exitWrongUsage;
    }
    StderrPrompter prompter;
    return runRender(std::get<RenderOptions>(parsed), prompter);
}

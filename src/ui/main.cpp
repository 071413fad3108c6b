#include "platform/TerminationSignals.h"
#include "settings/SettingsFile.h"
#include "ui/dialogs/MessageBoxPrompter.h"
#include "ui/dialogs/QtDialogs.h"
#include "ui/help/CompiledHelp.h"
#include "ui/main/MainForm.h"
#include "ui/main/ProgramIcon.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

using namespace quillaby;

namespace {

// QUILLABY_SETTINGS names another settings file (for tests and scripts); the
// command line cannot, as all of it is the path of a project.
QString settingsPath()
{
    const QString chosen = qEnvironmentVariable("QUILLABY_SETTINGS");
    return chosen.isEmpty() ? SettingsFile::defaultPath() : chosen;
}

// QUILLABY_AUTOSAVE_SECONDS shortens the interval of the recovery copies (for tests of crashes).
std::chrono::milliseconds autosaveInterval()
{
    bool valid = false;
    const double seconds = qEnvironmentVariable("QUILLABY_AUTOSAVE_SECONDS").toDouble(&valid);
    if (!valid || seconds <= 0 || seconds > 3600)
        return std::chrono::seconds(60);
    return std::chrono::milliseconds(static_cast<long long>(seconds * 1000));
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillaby"));
    // The desktop matches the window to its menu entry (and icon) by this name.
    QApplication::setDesktopFileName(QStringLiteral(QUILLABY_APP_ID));
    QApplication::setWindowIcon(QIcon(programPicture(64)));

    MessageBoxPrompter prompter;
    QtDialogs dialogs;
    CompiledHelp help(CompiledHelp::defaultHelpFile(), prompter);
    MainFormServices services{prompter, dialogs, help, settingsPath()};
    services.autosaveInterval = autosaveInterval();
    MainForm form(services);
    // Told to end (logging out, kill, Ctrl+C in a terminal): the unsaved changes stay for the next start.
    TerminationSignals ending([&form](int signal) {
        form.keepChangesForNextStart();
        QCoreApplication::exit(128 + signal);
    });
    form.show();
    // The project of the command line opens once the window is on the screen.
    QTimer::singleShot(0, &form, [&form] { form.openCommandLine(QCoreApplication::arguments()); });
    return app.exec();
}

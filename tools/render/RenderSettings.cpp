#include "RenderSettings.h"

#include <QFile>
#include <QFileInfo>
#include <variant>

namespace quillaby {

namespace {

// The file's bytes, empty when there is no file; the reason when it cannot be read.
std::variant<QByteArray, QString> settingsBytes(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QByteArray();
    // Only plain files: a device or a pipe could block or never end.
    if (!info.isFile())
        return QStringLiteral("not a plain file");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    return file.readAll();
}

} // namespace

std::optional<SettingsFile> renderSettings(const QString &chosenPath, Prompter &prompter)
{
    const bool chosen = !chosenPath.isEmpty();
    const QString path = chosen ? chosenPath : programSettingsPath();
    if (chosen && !QFileInfo(path).isFile()) {
        prompter.error(QStringLiteral("The settings file '%1' does not exist.").arg(path));
        return std::nullopt;
    }
    const std::variant<QByteArray, QString> bytes = settingsBytes(path);
    if (const auto *failure = std::get_if<QString>(&bytes)) {
        const QString text =
            QStringLiteral("The settings file '%1' cannot be read (%2).").arg(path, *failure);
        if (chosen) {
            prompter.error(text);
            return std::nullopt;
        }
        prompter.warning(text + QStringLiteral(" The built-in defaults are used."));
        return SettingsFile::inMemory(path, QByteArray());
    }
    return SettingsFile::inMemory(path, std::get<QByteArray>(bytes));
}

QString programSettingsPath()
{
    const QString chosen = qEnvironmentVariable("QUILLABY_SETTINGS");
    return chosen.isEmpty() ? SettingsFile::defaultPath() : chosen;
}

} // namespace quillaby

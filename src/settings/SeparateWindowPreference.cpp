#include "SeparateWindowPreference.h"

#include "SettingsFile.h"
#include "model/ParseNumber.h"

namespace quillaby {

namespace {

const QString separateWindowKey = QStringLiteral("separatewindow");

} // namespace

bool readSeparateWindow(SettingsFile &settings)
{
    return parseNumber(settings.readCreating(separateWindowKey, QStringLiteral("0"))) == 1;
}

void writeSeparateWindow(SettingsFile &settings, bool on)
{
    settings.write(separateWindowKey, on ? QStringLiteral("1") : QStringLiteral("0"), QString());
}

} // namespace quillaby

#include "UserPresets.h"

#include "model/ParseNumber.h"

#include <algorithm>

namespace quillaby {

namespace {

const QString countKey = QStringLiteral("Count");

QString presetKey(int number)
{
    return QStringLiteral("Preset%1").arg(number);
}

int storedCount(const SettingsFile &settings)
{
    const double count = parseNumber(settings.readIn(UserPresets::section, countKey, QStringLiteral("0")));
    return static_cast<int>(std::clamp(count, 0.0, static_cast<double>(UserPresets::largestCount)));
}

} // namespace

std::vector<DeliveryPreset> UserPresets::read() const
{
    std::vector<DeliveryPreset> presets;
    const int count = storedCount(m_settings);
    for (int number = 1; number <= count; ++number) {
        if (std::optional<DeliveryPreset> preset =
                presetOfValue(m_settings.readIn(section, presetKey(number), {})))
            presets.push_back(*preset);
    }
    return presets;
}

bool UserPresets::save(const DeliveryPreset &preset)
{
    const int count = storedCount(m_settings);
    int number = count + 1;
    for (int existing = 1; existing <= count; ++existing) {
        const std::optional<DeliveryPreset> stored =
            presetOfValue(m_settings.readIn(section, presetKey(existing), {}));
        if (stored && stored->name.compare(preset.name, Qt::CaseInsensitive) == 0)
            number = existing;
    }
    if (number > largestCount)
        return false;
    if (!m_settings.writeIn(section, presetKey(number), presetValue(preset), QString()))
        return false;
    return number <= count || m_settings.writeIn(section, countKey, QString::number(number), QString());
}

} // namespace quillaby

#pragma once

#include "SettingsFile.h"

#include "model/DeliveryPresets.h"

#include <vector>

namespace quillaby {

// The user's own delivery presets, in the settings file's section "Delivery Presets"
// apart from the program's settings: the key "Count" and the keys "Preset1" to
// "Preset<Count>", each a preset as presetValue writes it. Values that cannot be read
// are left out.
class UserPresets
{
public:
    static inline const QString section = QStringLiteral("Delivery Presets");
    // More are not kept; saving one more replaces none and is refused.
    static constexpr int largestCount = 50;

    explicit UserPresets(SettingsFile &settings) : m_settings(settings) {}

    std::vector<DeliveryPreset> read() const;
    // Adds the preset, or replaces the user's preset of the same name (in any letter case).
    // False when the file could not be written or the list is full.
    [[nodiscard]] bool save(const DeliveryPreset &preset);

private:
    SettingsFile &m_settings;
};

} // namespace quillaby

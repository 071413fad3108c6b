#pragma once

#include "Delivery.h"

#include <QString>
#include <optional>
#include <vector>

namespace quillaby {

// A delivery under a name, as post houses ask for one: "Editing 1080p — DNxHR HQ".
struct DeliveryPreset
{
    QString name;
    Delivery delivery;

    bool operator==(const DeliveryPreset &) const = default;
};

// The presets every installation has, in the order they are offered.
const std::vector<DeliveryPreset> &builtInPresets();

// The built-in presets followed by the user's own (a user preset under the name of a
// built-in one is left out).
std::vector<DeliveryPreset> allPresets(const std::vector<DeliveryPreset> &userPresets);

// The preset of a name, in any letter case, among the presets given.
std::optional<DeliveryPreset> presetNamed(const QString &name, const std::vector<DeliveryPreset> &presets);

// The first preset whose delivery is the one given; none when no preset is.
std::optional<DeliveryPreset> presetOf(const Delivery &delivery, const std::vector<DeliveryPreset> &presets);

// A line of the renderer's --list-presets: the name, a tab and what it writes ("mxf", or
// "%05d.dpx" for a picture sequence).
QString presetListLine(const DeliveryPreset &preset);

// A user preset as one value of the settings file, and back: the delivery's words
// (size, rate, format, crf, and "transparent" and/or "interlaced") joined with "|" after
// the name. A value that
// cannot be read gives none.
QString presetValue(const DeliveryPreset &preset);
std::optional<DeliveryPreset> presetOfValue(const QString &value);

} // namespace quillaby

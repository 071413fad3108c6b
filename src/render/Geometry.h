#pragma once

#include "model/ModelPage.h"
#include "model/ProjectSettings.h"
#include "model/Records.h"

namespace quillaby {

// Sizes that follow from the project's video format and aspect ratio.

// Model rows that one view or one frame covers: by aspect ratio only.
int viewHeight(const ProjectSettings &settings);
// Lines of an output frame: by video format only.
int frameHeight(const ProjectSettings &settings);
// 25, 29.97 or 23.976 frames per second.
double frameRate(const ProjectSettings &settings);
// The vertical stretch s of the frame BMP and the AVI: frameHeight / viewHeight,
// as 1.2, 1 or the double nearest to 5/6.
double outputStretch(const ProjectSettings &settings);

// The colour (0x00BBGGRR) of a background; blue for a number that no value has.
Colour backgroundColour(Background background);
Colour backgroundColour(const ProjectSettings &settings);

// The colour of the page guides: the complement of the background colour
// (white on black, yellow on blue, cyan on red, magenta on green, black on white).
Colour pageGuideColour(const ProjectSettings &settings);

} // namespace quillaby

#pragma once

#include "RollExport.h"

#include "model/CreditsModel.h"
#include "model/Delivery.h"
#include "model/Prompter.h"
#include "motion/PlanningProgress.h"
#include "render/Composer.h"
#include "render/SafeAreas.h"

#include <QSize>
#include <cstdint>
#include <memory>
#include <vector>

namespace quillaby {

// The frames Export Video makes of a delivery: their size and the rate the roll is
// planned at.
RollFormat rollFormatOf(const Delivery &delivery, const ProjectSettings &settings);
// Transparent when the delivery carries alpha; the background colour otherwise.
ModelBackground backgroundOf(const Delivery &delivery);

// The planned top rows of the frames of a roll composed at a frame size: planned in
// the output rows of that size (its page's ky), as every export at a frame size plans
// it. modelHeight: L of the view's composition. A pan control that does not fit cuts
// the roll short after the planner's warning; the positions before it stay.
std::vector<std::int32_t> planOutputRows(const CreditsModel &model, Prompter &prompter, QSize frameSize,
                                         double frameRate, int modelHeight, PlanningProgress &progress);

// A delivery's roll frozen at one moment: a copy of the model and the planned frames,
// so that frames composed from it on another thread never see a half-changed project.
struct DeliveryRoll
{
    CreditsModel model;
    QSize frameSize;
    ModelBackground background = ModelBackground::Colour;
    RateFraction rate;
    double perSecond = 25;
    // The picture's width over its height (16:9 or 4:3 for the DVD frame's non-square pixels).
    double displayAspect = 16.0 / 9.0;
    std::vector<std::int32_t> positions;

    int frameCount() const { return static_cast<int>(positions.size()); }
};

// The picture's width over its height as the delivery shows it: 16:9 or 4:3 for the DVD
// frame, whatever its pixels; the frame's own proportions for square pixels.
double displayAspectOf(const Delivery &delivery, const ProjectSettings &settings);

// The framing guides of the delivery's frames (SafeAreas.h) where they fall on the
// view: in model pixels, from the view's top row.
SafeAreas viewSafeAreas(const ProjectSettings &settings);

// The project's delivery as Export Video would make it now: planned (warnings through
// the prompter) and copied.
std::shared_ptr<const DeliveryRoll> deliveryRollOf(const CreditsModel &model, int modelHeight,
                                                   Prompter &prompter);

} // namespace quillaby

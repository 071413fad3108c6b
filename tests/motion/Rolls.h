#pragma once

#include "model/CreditsModel.h"
#include "motion/PlanningProgress.h"

#include <initializer_list>
#include <vector>

namespace quillaby::testing {

// A pan control as tests write it: v, pause, acc, vel, dec (seconds and pixels per second).
struct Pan
{
    int v = 0;
    double pause = 0;
    double acc = 0;
    double vel = 0;
    double dec = 0;
    bool hide = false;
};

inline PanControl panControl(const Pan &pan)
{
    PanControl record;
    record.v = static_cast<std::int16_t>(pan.v);
    record.pause = pan.pause;
    record.acc = pan.acc;
    record.vel = pan.vel;
    record.dec = pan.dec;
    record.hide = pan.hide;
    return record;
}

// Stores the pan controls in slots from the highest down, so that visiting them
// in list order differs from visiting them in slot order.
inline CreditsModel modelWith(const std::vector<Pan> &pans, Direction direction = Direction::Normal)
{
    CreditsModel model;
    model.settings.direction = direction;
    int slot = static_cast<int>(pans.size());
    for (const Pan &pan : pans)
        model.panControls.store(slot--, panControl(pan));
    return model;
}

// Remembers what the planner reported.
class RecordingProgress : public PlanningProgress
{
public:
    void progress(int percent) override { percents.push_back(percent); }
    void keepResponsive() override { ++responsiveCalls; }

    std::vector<int> percents;
    long responsiveCalls = 0;
};

} // namespace quillaby::testing

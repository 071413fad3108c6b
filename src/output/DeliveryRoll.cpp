#include "DeliveryRoll.h"

#include "VideoGeometry.h"

#include "model/DeliveryChoices.h"
#include "motion/MotionPlanner.h"
#include "render/OutputPage.h"

#include <cmath>

namespace quillaby {

namespace {

// Planning the preview needs no progress: it takes milliseconds.
class NoPlanningProgress : public PlanningProgress
{
public:
    void progress(int) override {}
    void keepResponsive() override {}
};

// A rectangle of frame pixels in the page's model pixels, to the nearest.
QRect inModelPixels(const QRect &frame, const OutputPage &page)
{
    const auto column = [&page](int x) {
        return static_cast<int>(std::lround((x - page.left()) / page.kx()));
    };
    const auto row = [&page](int y) { return static_cast<int>(std::lround(y / page.ky())); };
    return QRect(QPoint(column(frame.left()), row(frame.top())),
                 QPoint(column(frame.left() + frame.width()) - 1, row(frame.top() + frame.height()) - 1));
}

} // namespace

double displayAspectOf(const Delivery &delivery, const ProjectSettings &settings)
{
    const QSize frame = frameSizeOf(delivery.size, settings);
    if (!delivery.size.isDvd())
        return double(frame.width()) / frame.height();
    const VideoFraction pixel = pixelAspect(settings);
    return double(frame.width()) * pixel.numerator / (double(frame.height()) * pixel.denominator);
}

SafeAreas viewSafeAreas(const ProjectSettings &settings)
{
    const Delivery delivery = deliveryOf(settings);
    const OutputPage page = deliveryPage(delivery.size, settings);
    SafeAreas areas = safeAreasOf(page.frameSize(), displayAspectOf(delivery, settings));
    areas.actionSafe = inModelPixels(areas.actionSafe, page);
    areas.titleSafe = inModelPixels(areas.titleSafe, page);
    if (areas.centreCut)
        areas.centreCut = inModelPixels(*areas.centreCut, page);
    return areas;
}

RollFormat rollFormatOf(const Delivery &delivery, const ProjectSettings &settings)
{
    return {frameSizeOf(delivery.size, settings), plannedRate(delivery, settings)};
}

ModelBackground backgroundOf(const Delivery &delivery)
{
    return delivery.hasAlpha() ? ModelBackground::Transparent : ModelBackground::Colour;
}

std::vector<std::int32_t> planOutputRows(const CreditsModel &model, Prompter &prompter, QSize frameSize,
                                         double frameRate, int modelHeight, PlanningProgress &progress)
{
    const double ky = OutputPage(model.settings, frameSize).ky();
    MotionPlanner planner(model, prompter, RowUnit::outputRows(ky));
    planner.exportMode = true;
    planner.plan(frameRate, ky, modelHeight, progress);
    return planner.framePositions();
}

std::shared_ptr<const DeliveryRoll> deliveryRollOf(const CreditsModel &model, int modelHeight,
                                                   Prompter &prompter)
{
    auto roll = std::make_shared<DeliveryRoll>();
    const Delivery delivery = deliveryOf(model.settings);
    // An interlaced delivery is shown frame by frame, each frame one position of the roll.
    const RollFormat format = rollFormatOf(delivery, model.settings);
    const VideoRate rate = deliveryRate(delivery, model.settings);
    roll->model = model;
    roll->frameSize = format.frameSize;
    roll->background = backgroundOf(delivery);
    roll->rate = rate.exact;
    roll->perSecond = rate.perSecond;
    roll->displayAspect = displayAspectOf(delivery, model.settings);
    NoPlanningProgress progress;
    roll->positions =
        planOutputRows(model, prompter, format.frameSize, rate.perSecond, modelHeight, progress);
    return roll;
}

} // namespace quillaby

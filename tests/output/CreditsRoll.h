#pragma once

#include "../motion/Rolls.h"
#include "../render/RenderFixtures.h"
#include "output/ExportProgress.h"

#include <functional>
#include <vector>

namespace quillaby::testing {

// The one pan control of the planner's first example: from row 100 at 100 pixels a
// second, a second to speed up and one to slow down: 262 frames at 25 frames per second.
inline const Pan firstExample{100, 0, 1, 100, 1};

// A credits roll for the export tests: white role and name lines in two text
// modes from row 120 down, and a bar whose bottom edge is row 1000, so that
// modelHeight is 1000; the roll moves as the pan controls say.
inline CreditsModel creditsRoll(const std::vector<Pan> &pans, VideoFormat format = VideoFormat::Pal,
                                AspectRatio ratio = AspectRatio::FourThree)
{
    CreditsModel model = modelWith(pans);
    model.settings.format = format;
    model.settings.ratio = ratio;
    model.settings.background = Background::Blue;
    TextMode role;
    role.color = 0x00C0E0FF;
    role.size = 14;
    role.italic = true;
    role.alignment = Alignment::Center;
    TextMode name = role;
    name.color = 0x00FFFFFF;
    name.size = 24;
    name.italic = false;
    name.bold = true;
    const int roleMode = addTextMode(model, role);
    const int nameMode = addTextMode(model, name);
    const QString lines[] = {QStringLiteral("Directed by"), QStringLiteral("Morwenna Quillfeather"),
                             QStringLiteral("Lighting"),    QStringLiteral("Tobias Ashgrove"),
                             QStringLiteral("Sound Mixer"), QStringLiteral("Ines Vantrell-Koh"),
                             QStringLiteral("Key Grip"),    QStringLiteral("Barnaby O'Leary")};
    int i = 0;
    for (int v = 120; v < 940; v += 36, ++i)
        addTextField(model, i % 2 == 0 ? roleMode : nameMode, v, lines[i % 8]);
    addShape(model, boxShape(990, 260, 200, 10, 0x0000C0FF, Layer::Middle));
    return model;
}

// Remembers what an export showed, and lets a test act at a chosen moment: while
// the roll is planned, or once a given number of frames has been added.
class RecordingExportProgress : public ExportProgress
{
public:
    void progress(int percent) override
    {
        planningPercents.push_back(percent);
        if (whilePlanning)
            whilePlanning();
    }
    void keepResponsive() override
    {
        ++responsiveCalls;
        if (afterFrames && framesShown() > framesActedOn) {
            framesActedOn = framesShown();
            afterFrames(framesActedOn);
        }
    }
    void composed() override
    {
        ++composedCalls;
        percentsBeforeComposed = planningPercents.size();
    }
    void showTexts(const ProgressTexts &shown) override { texts.push_back(shown); }

    // The texts shown after frames, not counting those shown before planning.
    int framesShown() const { return static_cast<int>(texts.size()) - 1; }

    std::function<void()> whilePlanning;
    std::function<void(int framesAdded)> afterFrames;

    std::vector<int> planningPercents;
    std::vector<ProgressTexts> texts;
    std::size_t percentsBeforeComposed = 0;
    int composedCalls = 0;
    long responsiveCalls = 0;

private:
    int framesActedOn = 0;
};

} // namespace quillaby::testing

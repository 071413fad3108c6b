#pragma once

#include "motion/PlanningProgress.h"

#include <QString>
#include <cstdint>
#include <deque>

namespace quillaby {

// The texts of the AVI progress window's "Saved:", "Completed: " and "Remaining:" lines.
struct ProgressTexts
{
    QString saved;     // "<time saved> of <time of the whole roll>", as timeStamp writes times
    QString completed; // "<percent>%"
    QString remaining; // empty until the first estimate
    int percent = 0;   // the number of `completed`
};

// Where a video export shows how far it has come: the "Make AVI" progress window,
// or the renderer's progress line on the terminal. Everything is called on the
// thread that runs the export.
//
// From PlanningProgress: progress(percent) fills the pre-generation bar (blue from
// the left) while the roll is planned; keepResponsive() lets pending events run,
// after every planned position and after every added frame, so that a cancel
// button works. Both are called very often: throttle by elapsed time.
class ExportProgress : public PlanningProgress
{
public:
    // The model is composed for the output: the whole bar is filled.
    virtual void composed() = 0;
    // The texts to show: once before planning (timeStamp(0) of timeStamp(0), 0%,
    // no estimate), then after every added frame.
    virtual void showTexts(const ProgressTexts &texts) = 0;
};

// For callers that show nothing (batch work, benchmarks).
class SilentExportProgress : public ExportProgress
{
public:
    void progress(int) override {}
    void keepResponsive() override {}
    void composed() override {}
    void showTexts(const ProgressTexts &) override {}
};

// A time in seconds as "MM:SS.FFF" (minutes, seconds, milliseconds). Minutes
// are written with their last two digits; a roll never lasts 100 minutes.
QString timeStamp(double sec);

// The estimate of the remaining time m (seconds) as the progress window shows
// it, rounded up to the next multiple of 5 above it: "105 seconds", or above
// 117 seconds "3 minutes 5 seconds".
QString remainingTimeText(double m);

// The texts the progress window shows before the first frame.
ProgressTexts initialProgressTexts();

// The progress texts while frames are added to an export of positionCount frames.
// The remaining time is estimated once more than 3 percent of the frames have been
// added, from the time per frame over about the last rateWindowMs milliseconds: the
// first frames (a rest repeats one frame, the picture's top is often bare) go much
// faster than the rest, so an average since the start would promise too little.
class ProgressTextTracker
{
public:
    static constexpr std::int64_t rateWindowMs = 10000;

    ProgressTextTracker(std::int32_t positionCount, double frameRate);

    // After the frame with index playIndex (from 0) has been added, elapsedMs
    // milliseconds after the first frame was begun.
    const ProgressTexts &frameAdded(std::int32_t playIndex, std::int64_t elapsedMs);
    const ProgressTexts &texts() const { return m_texts; }

private:
    struct Sample
    {
        std::int32_t playIndex = 0;
        std::int64_t elapsedMs = 0;
    };

    // Seconds per frame over the recent window; 0 while no time has passed.
    double recentSecondsPerFrame(std::int32_t playIndex, std::int64_t elapsedMs);

    std::int32_t m_positionCount;
    double m_frameRate;
    double m_secondsPerFrame = 0;
    // From the last sample at or before the window's start on.
    std::deque<Sample> m_samples{Sample{}};
    ProgressTexts m_texts;
};

} // namespace quillaby

// Importing a long crew list (720 names in 12 sections, read and laid out with
// the composition's measuring) and fitting a long roll to a duration (the factor
// searched with the planner). The results go into counters, which keeps the work
// from being optimised away.

#include "OffscreenMain.h"

#include "import/CreditsImport.h"
#include "import/CsvReader.h"
#include "motion/FitToDuration.h"
#include "render/TextFonts.h"

#include <variant>

using namespace quillaby;

namespace {

QByteArray longCrewList()
{
    QByteArray csv = "Department,Role,Name\n";
    for (int section = 0; section < 12; ++section) {
        csv += "Section " + QByteArray::number(section) + ",,\n";
        for (int name = 0; name < 60; ++name)
            csv += ",Role " + QByteArray::number(name % 17) + ",\"Person " + QByteArray::number(name) +
                   ", Jr.\"\n";
    }
    return csv;
}

void importLongCrewList(benchmark::State &state)
{
    const QByteArray csv = longCrewList();
    const CreditsModel model;
    int fields = 0;
    for (auto _ : state) {
        const CsvTable table = std::get<CsvTable>(readCsv(csv));
        ImportOptions options;
        options.columns = guessColumns(table.rows.front());
        FontCache fonts;
        const auto plan = planImport(model, readCreditList(table.rows, options.columns), options, fonts);
        fields = static_cast<int>(std::get<ImportPlan>(plan).layout.fields.size());
    }
    state.counters["fields"] = fields;
    state.counters["bytes"] = static_cast<double>(csv.size());
}
BENCHMARK(importLongCrewList)->Unit(benchmark::kMillisecond);

// Twenty segments over 12000 rows with blocks of credits 100 rows apart, fitted to ten
// minutes at 1920 x 1080 and 25 frames a second (15000 frames), the time left over by whole
// rows a frame in the gaps.
void fitLongRoll(benchmark::State &state)
{
    CreditsModel model;
    for (int slot = 1; slot <= 20; ++slot) {
        PanControl pan;
        pan.v = static_cast<std::int16_t>(slot * 600);
        pan.pause = slot % 4 == 0 ? 2 : 0;
        pan.acc = 1;
        pan.vel = 40 + slot % 5 * 10;
        pan.dec = 1;
        model.panControls.store(slot, pan);
    }
    std::vector<RowSpan> content;
    for (int top = 500; top < 12600; top += 300)
        content.push_back({top, top + 200});
    FitRequest request;
    request.targetSeconds = 600;
    request.timing = {25, RowUnit::outputRows(2.25)};
    double seconds = 0;
    for (auto _ : state) {
        const auto fitted = fitRollToDuration({model, 12600, content}, request);
        seconds = std::get<FitResult>(fitted).duration.seconds;
    }
    state.counters["seconds"] = seconds;
}
BENCHMARK(fitLongRoll)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runOffscreenBenchmarks(argc, argv);
}

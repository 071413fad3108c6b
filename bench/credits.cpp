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

// Twenty segments over 12000 rows, fitted to ten minutes (15000 frames at 25 per second).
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
    double seconds = 0;
    for (auto _ : state) {
        const auto fitted = fitRollToDuration(model, 12600, {600, true, 25, 1});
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

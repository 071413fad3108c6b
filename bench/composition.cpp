#include "OffscreenMain.h"
#include "model/CreditsModel.h"
#include "render/Composer.h"

#include <QString>
#include <benchmark/benchmark.h>

using namespace quillaby;

namespace {

const char *const fontNames[] = {"Times New Roman", "Arial", "Courier New"};
const char *const words[] = {"Directed", "by",        "Jane",     "Smith", "Produced", "Camera",
                             "Sound",    "Editor",    "and",      "the",   "Lighting", "Crew",
                             "Music",    "Orchestra", "Catering", "Thanks"};

QString rowText(int seed, int wordCount)
{
    QStringList row;
    for (int i = 0; i < wordCount; ++i)
        row << QString::fromLatin1(words[(seed * 7 + i * 3) % std::size(words)]);
    return row.join(QLatin1Char(' '));
}

// A full model: 100 text modes of all alignments and three faces, and 500
// text fields of two to five rows spread over 20000 rows.
CreditsModel fullModel()
{
    CreditsModel model;
    for (int slot = 1; slot <= 100; ++slot) {
        TextMode mode;
        mode.id = QStringLiteral("Mode %1").arg(slot);
        mode.font = QString::fromLatin1(fontNames[slot % 3]);
        mode.size = static_cast<std::int16_t>(10 + slot % 20);
        mode.alignment = static_cast<Alignment>(slot % 4);
        mode.bold = slot % 5 == 0;
        mode.italic = slot % 7 == 0;
        mode.h = static_cast<std::int16_t>(20 + slot % 40);
        mode.h2 = static_cast<std::int16_t>(20 + slot % 30);
        mode.color = 0x00FFFFFF;
        mode.layer = static_cast<Layer>(slot % 3);
        model.textModes.store(slot, mode);
    }
    for (int slot = 1; slot <= 500; ++slot) {
        TextField field;
        field.v = static_cast<std::int16_t>(slot * 40 - 40);
        field.textmode = static_cast<std::int16_t>(1 + (slot * 13) % 100);
        QStringList rows;
        const int rowCount = 2 + slot % 4;
        for (int row = 0; row < rowCount; ++row)
            rows << rowText(slot + row, 2 + (slot + row) % 9);
        field.text = rows.join(QLatin1Char('|'));
        model.textFields.store(slot, field);
    }
    return model;
}

// Photographs of 1600 x 1200 pixels: every other one cropped, flipped,
// inverted or keyed.
void addPictures(CreditsModel &model)
{
    QImage photo(1600, 1200, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x)
            row[x] = qRgb(x % 256, y % 256, (x * y) % 256);
    }
    for (int slot = 1; slot <= 100; ++slot) {
        Picture picture;
        picture.v = static_cast<std::int16_t>(slot * 200 - 200);
        picture.h = static_cast<std::int16_t>(100 + slot % 7 * 20);
        picture.h2 = static_cast<std::int16_t>(100 + slot % 5 * 20);
        picture.image = photo;
        picture.flags = static_cast<std::int16_t>(slot % 4);
        picture.layer = static_cast<Layer>(slot % 3);
        if (slot % 2 == 0) {
            picture.x1 = 100;
            picture.y1 = 50;
            picture.x2 = 900;
            picture.y2 = 650;
        }
        picture.hasTransparentColor = slot % 3 == 0;
        picture.transparentcolor = 0x00000000;
        model.pictures.store(slot, picture);
    }
}

// Shapes of every type, raster mode, border and fill style.
void addShapes(CreditsModel &model)
{
    for (int slot = 1; slot <= 100; ++slot) {
        Shape shape;
        shape.v = static_cast<std::int16_t>(slot * 200 - 150);
        shape.h = static_cast<std::int16_t>(slot % 9 * 40);
        shape.width = static_cast<std::int16_t>(200 + slot % 5 * 50);
        shape.height = static_cast<std::int16_t>(60 + slot % 4 * 40);
        shape.type = static_cast<ShapeType>(1 + slot % 4);
        shape.drawmode = static_cast<DrawMode>(1 + slot % 16);
        shape.borderstyle = static_cast<std::int16_t>(slot % 7);
        shape.fillstyle = static_cast<std::int16_t>(slot % 8);
        shape.borderwidth = static_cast<std::int16_t>(1 + slot % 6);
        shape.borderrounding = static_cast<std::int16_t>(slot % 3 * 20);
        shape.bordercolor = 0x0000FFFF;
        shape.fillcolor = 0x00FF8000;
        shape.layer = static_cast<Layer>(slot % 3);
        model.shapes.store(slot, shape);
    }
}

CreditsModel illustratedModel()
{
    CreditsModel model = fullModel();
    addPictures(model);
    addShapes(model);
    return model;
}

void composeFullModel(benchmark::State &state)
{
    CreditsModel model = fullModel();
    Composer composer(model);
    for (auto _ : state)
        benchmark::DoNotOptimize(composer.compose(ComposeOptions::view()));
    state.counters["modelHeight"] = composer.lastResult().modelHeight;
}
BENCHMARK(composeFullModel)->Unit(benchmark::kMillisecond);

// As after an edit: the lowest text field moves, so the model's height
// changes at every composition.
void composeAfterEdits(benchmark::State &state, CreditsModel model)
{
    Composer composer(model);
    composer.compose(ComposeOptions::view());
    TextField &lowest = model.textFields[500];
    const std::int16_t v = lowest.v;
    int edit = 0;
    for (auto _ : state) {
        lowest.v = static_cast<std::int16_t>(v + 30 * (edit++ % 3));
        benchmark::DoNotOptimize(composer.compose(ComposeOptions::view()));
    }
}

void composeAfterEdit(benchmark::State &state)
{
    composeAfterEdits(state, fullModel());
}
BENCHMARK(composeAfterEdit)->Unit(benchmark::kMillisecond);

void composeFullModelForOutput(benchmark::State &state)
{
    CreditsModel model = fullModel();
    Composer composer(model);
    for (auto _ : state)
        benchmark::DoNotOptimize(composer.compose(ComposeOptions::frames(1.2)));
}
BENCHMARK(composeFullModelForOutput)->Unit(benchmark::kMillisecond);

// With the pictures already prepared by earlier compositions.
void composeIllustratedModelAfterEdit(benchmark::State &state)
{
    composeAfterEdits(state, illustratedModel());
}
BENCHMARK(composeIllustratedModelAfterEdit)->Unit(benchmark::kMillisecond);

// The first composition after loading: every picture is prepared.
void composeIllustratedModelFirstTime(benchmark::State &state)
{
    CreditsModel model = illustratedModel();
    for (auto _ : state) {
        Composer composer(model);
        benchmark::DoNotOptimize(composer.compose(ComposeOptions::view()));
    }
}
BENCHMARK(composeIllustratedModelFirstTime)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runOffscreenBenchmarks(argc, argv);
}

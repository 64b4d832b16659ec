// One pass of the repaint hub as the main window runs it: the whole calculation, then the drawing of the visible
// part of the sheet (a 1200 × 900 view around the middle of the data) into the cached image. The view keeps the
// regions' combined tint while they stay the same; the pass after a region edit draws them again.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include "BenchHouses.h"
#include "plan/PlanView.h"
#include "editor/KabeIshou.h"
#include "editor/Recalculate.h"
#include "platform/qt/QtCanvas.h"

namespace {

QGuiApplication& App() {
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
    return app;
}

void HubPass(benchmark::State& state, std::unique_ptr<Document> doc, bool editRegion = false) {
    App();
    const Model& m = doc->model;
    const double ppm = doc->editor.pixPerMetre;
    const int sheetWidth = static_cast<int>(m.toorishinX[GRID_LINES - 1] * ppm);
    const int sheetHeight = static_cast<int>(m.toorishinY[GRID_LINES - 1] * ppm);
    const SheetArea area{static_cast<int>(m.toorishinX[100] * ppm) - 600,
                         static_cast<int>(m.toorishinY[100] * ppm) - 450, 1200, 900};
    QImage image(area.width, area.height, QImage::Format_RGB32);
    YukaRectRec& edited = doc->model.yukaRect[0][doc->editor.curFloor][0];
    for (auto _ : state) {
        if (editRegion) // the first rectangle of the floor on screen turns from one kind to another and back
            edited.shiyou = edited.shiyou == 3 ? 0 : 3;
        RepaintPass(*doc, [&](const Document& drawn, int plan) {
            image.fill(Qt::white);
            QPainter p(&image);
            p.translate(-area.left, -area.top);
            QtCanvas canvas(p);
            DrawPlan(canvas, drawn, plan, sheetWidth, sheetHeight, area);
        });
    }
}

void BM_HubPassFullHouse(benchmark::State& state) {
    HubPass(state, bench::FullHouse());
}
void BM_HubPassFullHouseRegionEdited(benchmark::State& state) {
    HubPass(state, bench::FullHouse(), true);
}
void BM_HubPassTypicalHouse(benchmark::State& state) {
    HubPass(state, bench::TypicalHouse());
}

} // namespace

BENCHMARK(BM_HubPassFullHouse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HubPassFullHouseRegionEdited)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HubPassTypicalHouse)->Unit(benchmark::kMillisecond);

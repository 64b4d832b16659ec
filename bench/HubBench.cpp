// One pass of the repaint hub as the main window runs it: the whole calculation, then the drawing of the visible
// part of the sheet (a 1200 × 900 view around the middle of the data) into the cached image. The view keeps the
// regions' combined tint while they stay the same; the pass after a region edit draws them again. A scroll of the
// full house draws a view shifted a little further on each pass, without calculating again.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include "BenchHouses.h"
#include "editor/KabeIshou.h"
#include "editor/Recalculate.h"
#include "plan/PlanView.h"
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

// The view around the middle of the data, its top left corner moved by (dx, dy) pixels.
struct View {
    int sheetWidth, sheetHeight;
    SheetArea area;
};
View ViewOf(const Document& doc, int dx = 0, int dy = 0) {
    const Model& m = doc.model;
    const double ppm = doc.editor.pixPerMetre;
    return {static_cast<int>(m.toorishinX[GRID_LINES - 1] * ppm), static_cast<int>(m.toorishinY[GRID_LINES - 1] * ppm),
            SheetArea{static_cast<int>(m.toorishinX[100] * ppm) - 600 + dx,
                      static_cast<int>(m.toorishinY[100] * ppm) - 450 + dy, 1200, 900}};
}

// Draws the view into the cached image as the plan view does.
void DrawView(QImage& image, const Document& doc, int plan, const View& view) {
    QPainter p(&image);
    p.translate(-view.area.left, -view.area.top);
    QtCanvas canvas(p);
    canvas.FillGround(Qt::white);
    DrawPlan(canvas, doc, plan, view.sheetWidth, view.sheetHeight, view.area);
}

void HubPass(benchmark::State& state, std::unique_ptr<Document> doc, bool editRegion = false) {
    App();
    const View view = ViewOf(*doc);
    QImage image(view.area.width, view.area.height, QImage::Format_RGB32);
    YukaRectRec& edited = doc->model.yukaRect[0][doc->editor.curFloor][0];
    for (auto _ : state) {
        if (editRegion) // the first rectangle of the floor on screen turns from one kind to another and back
            edited.shiyou = edited.shiyou == 3 ? 0 : 3;
        RepaintPass(*doc, [&](const Document& drawn, int plan) { DrawView(image, drawn, plan, view); });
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

// A drag of the scroll bars over the full house: each pass draws the view 40 px further right and down, back and
// forth over 400 px, from the results of one calculation.
void BM_ScrollFullHouse(benchmark::State& state) {
    App();
    auto doc = bench::FullHouse();
    RepaintPass(*doc, [](const Document&, int) {});
    QImage image(ViewOf(*doc).area.width, ViewOf(*doc).area.height, QImage::Format_RGB32);
    int step = 0;
    for (auto _ : state) {
        const int shift = 40 * (step < 10 ? step : 20 - step);
        step = (step + 1) % 20;
        DrawView(image, *doc, doc->editor.curPlan, ViewOf(*doc, shift, shift));
    }
}

} // namespace

BENCHMARK(BM_HubPassFullHouse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HubPassFullHouseRegionEdited)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HubPassTypicalHouse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScrollFullHouse)->Unit(benchmark::kMillisecond);

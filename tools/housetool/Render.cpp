// housetool render: the plan view of a house file's current plan and floor, drawn by the program's own drawing code
// into a PNG, to look at what a user sees.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QThreadPool>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "HouseTool.h"
#include "ReportRender.h"
#include "editor/KabeIshou.h"
#include "editor/Recalculate.h"
#include "editor/Scale.h"
#include "model/Reset.h"
#include "plan/DrawToorishin.h"
#include "plan/PlanView.h"
#include "platform/Metafile.h"
#include "platform/Prompter.h"
#include "platform/qt/QtCanvas.h"
#include "state/InputMode.h"

namespace {

// What the grid's circles, names and dimension chains cover on the sheet. A rotated text counts with a square of its
// length around its origin.
QRect GridAnnotationBounds(const Document& doc) {
    Metafile grid;
    DrawToorishin(grid, doc);
    QRect bounds;
    for (const Metafile::Record& r : grid.records()) {
        if (r.op == Metafile::Op::Clip || r.op == Metafile::Op::NoClip || r.points.empty())
            continue;
        QRect drawn;
        for (const Point& p : r.points)
            drawn |= QRect(p.x, p.y, 1, 1);
        if (r.op == Metafile::Op::Text) {
            grid.SetFont(r.font);
            const Size s = grid.TextExtent(r.text);
            const Point at = r.points.front();
            const int side = std::max(s.cx, s.cy);
            drawn = r.font.escapement == 0 && !r.font.vertical
                        ? QRect(at.x, at.y, s.cx, s.cy)
                        : QRect(at.x - side, at.y - side, 2 * side + 1, 2 * side + 1);
        }
        bounds |= drawn;
    }
    return bounds;
}

// The floor and the input mode on screen, which the file does not store: "--floor N" (1..3) and "--mode M" (an
// InputMode number) taken out of args. Returns false on a malformed option.
bool TakeViewOptions(std::vector<std::string>& args, int& floor, int& mode) {
    for (std::size_t i = 0; i < args.size();) {
        const bool isFloor = args[i] == "--floor", isMode = args[i] == "--mode";
        if (!isFloor && !isMode) {
            ++i;
            continue;
        }
        if (i + 1 >= args.size())
            return false;
        const std::string& text = args[i + 1];
        char* end = nullptr;
        const long v = std::strtol(text.c_str(), &end, 10);
        if (text.empty() || *end != '\0' || (isFloor && (v < 1 || v > MAX_FLOORS)) ||
            (isMode && (v < MODE_NONE || v >= INPUT_MODE_COUNT)))
            return false;
        (isFloor ? floor : mode) = static_cast<int>(isFloor ? v - 1 : v);
        args.erase(args.begin() + static_cast<long>(i), args.begin() + static_cast<long>(i) + 2);
    }
    return true;
}

// The plan view of the used extent, drawn as the window draws it.
QImage PlanPicture(const Document& doc, int plan) {
    // The used extent with room for the grid circles (2 m out) and a margin; the whole sheet would be far too big.
    const Model& m = doc.model;
    const EditorState& e = doc.editor;
    const double ppm = e.pixPerMetre;
    const int* range = doc.grid.dataRange;
    const bool empty = range[0] > range[1] || range[2] > range[3];
    const double x0 = empty ? 0.0 : m.toorishinX[range[0]] - 3.0;
    const double x1 = empty ? 20.0 : m.toorishinX[range[1]] + 1.0;
    const double y0 = empty ? 0.0 : m.toorishinY[range[2]] - 1.0;
    const double y1 = empty ? 20.0 : m.toorishinY[range[3]] + 3.0;
    const int sheetWidth = static_cast<int>(m.toorishinX[GRID_LINES - 1] * ppm);
    const int sheetHeight = static_cast<int>(m.toorishinY[GRID_LINES - 1] * ppm);
    // The grid's annotations are drawn outside the used extent and must be in the picture whole.
    const int MARGIN = 4;
    const QRect used(std::max(0, static_cast<int>(x0 * ppm)), std::max(0, static_cast<int>(y0 * ppm)),
                     static_cast<int>((x1 - std::max(x0, 0.0)) * ppm),
                     static_cast<int>((y1 - std::max(y0, 0.0)) * ppm));
    // They may reach past the sheet's edge (a house on grid line 0): the picture shows them whole all the same.
    QRect crop = used;
    if (const QRect grid = GridAnnotationBounds(doc); !grid.isNull())
        crop |= grid.adjusted(-MARGIN, -MARGIN, MARGIN, MARGIN);
    const int left = crop.left(), top = crop.top(), width = crop.width(), height = crop.height();

    QImage image(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    {
        QPainter p(&image);
        p.translate(-left, -top);
        QtCanvas canvas(p);
        canvas.FillGround(Qt::white);
        DrawPlan(canvas, doc, plan, sheetWidth, sheetHeight, SheetArea{left, top, width, height});
    }
    return image;
}

int Render(const std::vector<std::string>& given) {
    std::vector<std::string> args = given;
    int floor = 0, mode = MODE_NONE;
    const bool report = IsReportRender(given);
    if (!report && (!TakeViewOptions(args, floor, mode) || args.size() < 2 || args.size() > 3)) {
        std::fprintf(stderr, "usage: housetool render FILE.kzm OUT.png [SCALE] [--floor 1..3] [--mode M]\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "housetool";
    static char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);
    // Qt's image work leaves pool threads behind; join them before the process ends, so that nothing still winds
    // down while the leak check of a sanitizer build stops every thread at exit.
    struct JoinPool {
        ~JoinPool() { QThreadPool::globalInstance()->waitForDone(); }
    } joinPool;
    if (report)
        return RenderReport(given);

    auto doc = StartedDocument();
    if (!OpenHouseFile(*doc, args[0]))
        return 1;
    CommitLoadedOverview(*doc); // draw what the program shows
    if (args.size() == 3 && !SetScaleFromText(doc->editor, args[2])) {
        std::fprintf(stderr, "the scale must be 30..200\n");
        return 2;
    }
    doc->editor.curFloor = floor;
    doc->editor.inputMode = mode;
    StderrPrompter notices;
    QImage image;
    ShowRecalcStatus(RepaintPass(*doc, [&image](const Document& drawn, int plan) { image = PlanPicture(drawn, plan); }),
                     notices);
    if (!image.save(QString::fromStdString(args[1]), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", args[1].c_str());
        return 1;
    }
    return 0;
}

} // namespace

HOUSETOOL_COMMAND("render",
                  "FILE.kzm OUT.png [SCALE] [--floor 1..3] [--mode M] | FILE.kzm OUT.pdf --kinds LIST [--plan N] "
                  "[--stored-settings] | --sampler OUT.pdf",
                  Render)

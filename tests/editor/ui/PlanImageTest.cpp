#include <QImage>
#include <QPainter>
#include <functional>

#include "TestHouse.h"
#include "plan/PlanView.h"
#include "platform/qt/QtCanvas.h"
#include "state/Document.h"
#include "state/InputMode.h"

#include <gtest/gtest.h>

namespace {

// The plan as the view draws it, in a 200 × 150 window of the sheet at (left, top), on the ground colour, into an
// image of the given format: the view's own 32-bit image keeps the regions' mask and the background's pixels between
// repaints; an image with alpha gets every layer drawn again and every region drawn one by one.
QImage PaintPlan(const Document& doc, QPoint at, QColor ground, QImage::Format format) {
    QImage img(200, 150, format);
    img.fill(ground);
    {
        QPainter p(&img);
        p.translate(-at);
        QtCanvas c(p);
        DrawPlan(c, doc, doc.editor.curPlan, 4000, 4000, SheetArea{at.x(), at.y(), 200, 150});
    }
    return img.convertToFormat(QImage::Format_RGB32);
}

// Regions on two floors and two plans, a wall and a column, on a 0.5 m grid of 26.5 px; each step changes one thing the
// regions' or the background's picture depends on, or leaves the background as it was, and the view's picture after
// it, drawn three times so that the last puts back kept pixels, must be the one drawn from scratch.
TEST(PlanImageTest, TheViewNeverShowsTheRegionsOrTheGridOfAnEarlierState) {
    auto doc = House(0.5);
    Add(*doc, 0, 0, Rect(1, 1, 5, 4, OMOI_YUKA));
    Add(*doc, 0, 0, Rect(2, 2, 7, 6, SAIDAI_KUKEI));
    Add(*doc, 0, 0, Tri(3, 1, 7, 1, 3, 5, HIJOU_NI_OMOI_YANE));
    Add(*doc, 0, 0, Rect(0, 3, 4, 7, KARUI_NOKI));
    Add(*doc, 0, 1, Rect(2, 1, 6, 5, OMOI_YUKA));
    Add(*doc, 1, 0, Rect(1, 2, 5, 6, SAIDAI_KUKEI));
    Add(*doc, 0, 0, Wall(1, 1, 5, 1));
    Add(*doc, 0, 0, Column(1, 1));
    doc->editor.inputMode = MODE_KABE;
    doc->overview.hitsuyouHou = 0; // eaves shown
    QPoint at{0, 0};
    QColor ground = Qt::white;
    Document& d = *doc;
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"start", [] {}},
        {"wall added", [&] { Add(d, 0, 0, Wall(1, 4, 5, 4)); }},
        {"region kind", [&] { d.model.yukaRect[0][0][0].shiyou = SAIDAI_KUKEI; }},
        {"region moved", [&] { d.model.yukaTri[0][0][0].x2 = 6; }},
        {"region deleted", [&] { d.model.yukaRectCount[0][0] = 2; }},
        {"region added", [&] { Add(d, 0, 0, Rect(0, 3, 4, 7, KARUI_NOKI)); }},
        {"grid line kind", [&] { d.model.toorishinXKind[2] = 1; }},
        {"ground", [&] { ground = QColor(236, 236, 236); }},
        {"eaves hidden", [&] { d.overview.hitsuyouHou = 1; }},
        {"floor", [&] { d.editor.curFloor = 1; }},
        {"plan", [&] { d.editor.curPlan = 1, d.editor.curFloor = 0; }},
        {"plan back", [&] { d.editor.curPlan = 0; }},
        {"zoom", [&] { d.editor.pixPerMetre *= 2; }},
        {"scroll",
         [&] {
             at = {35, 20};
         }},
        {"roof/floor mode", [&] { d.editor.inputMode = MODE_YUKA; }},
        {"wall mode", [&] { d.editor.inputMode = MODE_KABE; }},
    };
    QImage before;
    for (const auto& [name, step] : steps) {
        step();
        const QImage expected = PaintPlan(d, at, ground, QImage::Format_ARGB32_Premultiplied);
        for (int pass = 1; pass <= 3; ++pass)
            EXPECT_EQ(PaintPlan(d, at, ground, QImage::Format_RGB32), expected) << name << ", pass " << pass;
        EXPECT_NE(expected, before) << name << " changes nothing";
        before = expected;
    }
}

} // namespace

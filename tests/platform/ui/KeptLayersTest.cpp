#include <QImage>
#include <QPainter>

#include "platform/Metafile.h"
#include "platform/qt/QtCanvas.h"

#include <gtest/gtest.h>

namespace {

// A view as the plan view draws it: its image's size, the ground it is filled with (and a speck of another colour
// on it, if any), the shift of the sheet, where the background's grid line lies and the clip set before the plan.
struct View {
    QSize size{120, 90};
    QColor ground = Qt::white;
    bool speck = false;
    QPoint shift{-10, -5};
    int lineX = 40;
    QRect clip;            // none when null
    bool byCanvas = false; // the ground put on by the canvas, over whatever the image held, rather than by the caller
};

// A grid line, a line in the XOR mode, a grid text and two regions in the mask mode; then a pen and a point set for
// what comes next, as a layer may leave them.
void Background(Canvas& c, const View& v) {
    c.SetPen(Pen{MakeColour(0, 0, 255), 1, PenStyle::Dot, PenMode::Copy});
    c.Line(v.lineX, 0, v.lineX, 200);
    c.SetPen(Pen{MakeColour(0, 255, 0), 1, PenStyle::Solid, PenMode::Xor}); // above the speck; twice, it is gone
    c.Line(0, 8, 200, 8);
    Font f;
    f.height = 12;
    c.SetFont(f);
    c.SetBrushStyle(BrushStyle::Clear);
    c.TextOut(15, 12, u"X1 通り");
    c.MaskShapes({{true, MakeColour(255, 200, 220), 2, {{20, 20}, {90, 70}}},
                  {false, MakeColour(200, 255, 200), 2, {{50, 30}, {120, 30}, {50, 95}}}});
    c.SetPen(Pen{MakeColour(200, 0, 0), 3, PenStyle::Solid, PenMode::Copy});
    c.SetBrushColour(MakeColour(0, 128, 0));
    c.MoveTo(30, 80);
}

// What the view draws over the background with the pen, brush, font and point the background left.
void Foreground(Canvas& c) {
    c.LineTo(100, 40);
    c.Rectangle(60, 60, 80, 75);
    c.TextOut(20, 40, u"柱");
}

QImage Paint(const View& v, bool recorded) {
    QImage img(v.size, QImage::Format_RGB32);
    const bool byCanvas = v.byCanvas && recorded;
    img.fill(byCanvas ? QColor(Qt::magenta) : v.ground);
    if (v.speck)
        img.setPixel(100, 3, qRgb(0, 0, 0));
    {
        QPainter p(&img);
        p.translate(v.shift);
        QtCanvas c(p);
        if (byCanvas)
            c.FillGround(v.ground);
        if (!v.clip.isNull())
            c.SetClip(v.clip.left(), v.clip.top(), v.clip.right() + 1, v.clip.bottom() + 1);
        if (recorded) {
            Metafile layers(Metafile::Masks::Together);
            Background(layers, v);
            c.DrawLayers(layers);
        } else {
            Background(c, v);
        }
        Foreground(c);
    }
    return img;
}

// Each view changes one thing the background's pixels depend on from the one before and is drawn three times: the
// third time puts back the pixels kept from the second, and must never bring those of the view before. What the
// foreground draws relies on the pen, brush, font and point the background left.
TEST(KeptLayersTest, PutBackPixelsEqualADirectDrawingAndNeverComeFromAnotherView) {
    std::vector<std::pair<const char*, View>> views{{"start", View{}}};
    auto next = [&views](const char* name, auto change) {
        View v = views.back().second;
        change(v);
        views.emplace_back(name, v);
    };
    next("line moved", [](View& v) { v.lineX = 45; });
    next("ground", [](View& v) { v.ground = QColor(240, 240, 240); });
    next("shift", [](View& v) { v.shift += QPoint(3, -2); });
    next("size", [](View& v) { v.size = QSize(120, 100); });
    next("speck on the ground", [](View& v) { v.speck = true; });
    next("one ground again", [](View& v) { v.speck = false; });
    next("clipped", [](View& v) { v.clip = QRect(20, 10, 60, 50); });
    next("unclipped", [](View& v) { v.clip = QRect(); });
    next("another ground, by the canvas", [](View& v) {
        v.byCanvas = true;
        v.ground = QColor(250, 250, 235);
    });
    next("one more ground, by the canvas", [](View& v) { v.ground = Qt::white; });
    next("shifted, ground by the canvas", [](View& v) { v.shift += QPoint(-4, 1); });
    next("clipped, ground by the canvas", [](View& v) { v.clip = QRect(20, 10, 60, 50); });
    next("ground by the caller again", [](View& v) {
        v.byCanvas = false;
        v.clip = QRect();
    });
    QImage before;
    for (const auto& [name, view] : views) {
        const QImage direct = Paint(view, false);
        for (int pass = 1; pass <= 3; ++pass)
            EXPECT_EQ(Paint(view, true), direct) << name << ", pass " << pass;
        EXPECT_NE(direct, before) << name << " changes nothing";
        before = direct;
    }
}

// A ground left for later is put on even where nothing is drawn, and never over what the caller drew after it.
TEST(KeptLayersTest, AGroundLeftForLaterIsPutOnBeforeTheFirstDrawingOrAtTheEnd) {
    QImage img(40, 30, QImage::Format_RGB32);
    img.fill(Qt::magenta);
    {
        QPainter p(&img);
        QtCanvas(p).FillGround(Qt::white);
    }
    QImage white(40, 30, QImage::Format_RGB32);
    white.fill(Qt::white);
    EXPECT_EQ(img, white);
    img.fill(Qt::magenta);
    {
        QPainter p(&img);
        QtCanvas c(p);
        c.FillGround(Qt::white);
        c.SetPen(Pen{BLACK, 1, PenStyle::Solid, PenMode::Copy});
        c.Line(0, 5, 40, 5);
    }
    EXPECT_EQ(img.pixel(10, 5), qRgb(0, 0, 0));
    EXPECT_EQ(img.pixel(10, 6), qRgb(255, 255, 255));
}

} // namespace

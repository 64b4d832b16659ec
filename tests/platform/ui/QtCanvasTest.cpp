#include "platform/qt/QtCanvas.h"

#include <QBuffer>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPdfWriter>
#include <QPixmap>
#include <functional>
#include <random>

#include <gtest/gtest.h>

namespace {

QImage WhiteImage(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

// Bounding box of the non-white pixels.
QRect Inked(const QImage& img) {
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != qRgb(255, 255, 255))
                box |= QRect(x, y, 1, 1);
    return box;
}

TEST(QtCanvasTest, JapaneseFacesAreInstalled) {
    EXPECT_TRUE(JapaneseFontsInstalled());
}

// Qt lists a face under the name of the process's language: under ja_JP the IPA faces are "IPAゴシック" and
// "IPA明朝", and a check by the Latin names alone warned on every start of a Japanese desktop.
TEST(QtCanvasTest, TheFontCheckKnowsTheFacesByEveryName) {
    auto L = [](std::initializer_list<const char*> names) {
        QStringList list;
        for (const char* n : names)
            list << QString::fromUtf8(n);
        return list;
    };
    const struct {
        QStringList families;
        bool installed;
    } cases[] = {
        {L({"DejaVu Sans", "IPAGothic", "IPAMincho"}), true},
        {L({"DejaVu Sans", "IPAゴシック", "IPA明朝", "IPA Pゴシック"}), true},
        {L({"IPAゴシック", "IPAMincho"}), true},                // a mixed listing
        {L({"ipagothic", "IPAMINCHO"}), true},                  // family names match without case
        {L({"IPAGothic [IPA]", "IPA明朝 [IPA]"}), true},        // two foundries told apart
        {L({"DejaVu Sans", "IPAGothic"}), false},               // no Mincho
        {L({"IPAPGothic", "IPAexMincho", "IPA P明朝"}), false}, // other IPA faces are not the pair
        {L({"DejaVu Sans", "Noto Sans CJK JP"}), false},        // neither
        {QStringList(), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(JapaneseFontsInstalled(c.families), c.installed)
            << c.families.join(QStringLiteral(", ")).toStdString();
}

// The controls' font is chosen, not left to the fallback of the locale: a Latin face for digits, IPAGothic after it
// for the Japanese captions. Its full stop sits on the digits' baseline; IPAGothic's at 11 px reaches a pixel below
// it, and "2.97" reads as "2,97".
TEST(QtCanvasTest, TheUiFontWritesDigitsInALatinFaceWithItsFullStopOnTheBaseline) {
    const QFont ui = UiFont();
    ASSERT_GE(ui.families().size(), 2);
    EXPECT_EQ(ui.families().at(1), FaceName(FontFace::Gothic));
    EXPECT_EQ(QFontInfo(ui).family(), ui.families().at(0)); // the Latin face is installed
    const QFontMetrics fm(ui);
    const QRect dot = fm.tightBoundingRect(QStringLiteral("."));
    const QRect digit = fm.tightBoundingRect(QStringLiteral("2"));
    EXPECT_LE(dot.bottom(), digit.bottom());
    EXPECT_GT(dot.top(), digit.center().y());
}

TEST(QtCanvasTest, RectangleLeavesOutItsRightAndBottomEdge) {
    QImage img = WhiteImage(40, 40);
    {
        QPainter p(&img);
        QtCanvas c(p);
        c.SetBrushStyle(BrushStyle::Clear);
        c.Rectangle(5, 6, 15, 20);
    }
    EXPECT_EQ(Inked(img), QRect(QPoint(5, 6), QPoint(14, 19)));
}

TEST(QtCanvasTest, XorTwiceRestoresTheBackground) {
    QImage img = WhiteImage(30, 30);
    {
        QPainter p(&img);
        QtCanvas c(p);
        c.SetPen({MakeColour(255, 0, 0), 1, PenStyle::Solid, PenMode::Xor});
        c.Line(2, 2, 25, 20);
        EXPECT_FALSE(Inked(img).isEmpty());
        c.Line(2, 2, 25, 20);
    }
    EXPECT_TRUE(Inked(img).isEmpty());
}

TEST(QtCanvasTest, TextStaysInItsCells) {
    QImage img = WhiteImage(200, 60);
    Font f;
    f.height = 30;
    {
        QPainter p(&img);
        QtCanvas c(p);
        c.SetFont(f);
        c.SetBrushStyle(BrushStyle::Clear);
        c.TextOut(10, 10, u"評点1.0");
        EXPECT_EQ(c.TextWidth(u"評点1.0"), 7 * 15);
    }
    const QRect ink = Inked(img);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GE(ink.left(), 10);
    EXPECT_LE(ink.right(), 10 + 7 * 15 + 2);
    EXPECT_GE(ink.top(), 10);
    EXPECT_LE(ink.bottom(), 10 + 30 + 2);
}

// One canvas drawing many shapes and texts, their pens, brushes and fonts changing back and forth, gives the pixels
// of a fresh canvas for each: nothing it keeps between calls shows.
TEST(QtCanvasTest, PensBrushesAndFontsKeptBetweenCallsDrawAsFreshOnes) {
    const Colour red = MakeColour(220, 0, 0), tint = MakeColour(200, 230, 255);
    const Pen pens[] = {{BLACK, 1},
                        {red, 3},
                        {BLACK, 1, PenStyle::Dash},
                        {tint, 2, PenStyle::Solid, PenMode::Mask},
                        {red, 1, PenStyle::Solid, PenMode::Xor},
                        {BLACK, 2, PenStyle::DashDot, PenMode::Not}};
    const Brush brushes[] = {{WHITE}, {tint}, {red, BrushStyle::Clear}, {red, BrushStyle::DiagCross}};
    Font small, wide, bold, turned, upright;
    small.height = 12;
    wide = small;
    wide.width = 9; // the same face drawn wider
    bold = small;
    bold.weight = 800;
    bold.colour = red;
    turned = wide;
    turned.escapement = 900;
    upright = small;
    upright.vertical = true;
    const Font fonts[] = {small, wide, bold, turned, upright};
    auto step = [&](Canvas& c, int i) {
        c.SetPen(pens[i % 6]);
        c.SetBrush(brushes[i % 4]);
        c.SetFont(fonts[i % 5]);
        const int x = 10 + (i % 8) * 30, y = 10 + (i / 8) * 40;
        switch (i % 4) {
        case 0:
            c.Rectangle(x, y, x + 25, y + 30);
            break;
        case 1:
            c.Line(x, y, x + 25, y + 30);
            break;
        case 2:
            c.Ellipse(x, y, x + 20, y + 25);
            break;
        default:
            c.TextOut(x, y + 20, u"壁A1");
        }
    };
    constexpr int STEPS = 48;
    QImage kept = WhiteImage(260, 260), fresh = WhiteImage(260, 260);
    {
        QPainter p(&kept);
        QtCanvas c(p);
        for (int i = 0; i < STEPS; ++i)
            step(c, i);
    }
    {
        QPainter p(&fresh);
        for (int i = 0; i < STEPS; ++i) {
            QtCanvas c(p);
            step(c, i);
        }
    }
    EXPECT_EQ(kept, fresh);
}

// The plan view draws a window of a sheet many times its size, and the canvas leaves out what lies wholly outside
// its image. Shapes of every kind near and across the window's edges give the pixels they give on a pixmap, which
// the same engine paints and where nothing is left out: nothing that reaches in (a wide pen, a miter join's point,
// a turned or upright text) goes missing.
TEST(QtCanvasTest, ShapesOffTheImageAreLeftOutAndNothingThatReachesIn) {
    std::mt19937 rng(20261213);
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const QRect window(120, 90, 160, 110);
    const PenStyle styles[] = {PenStyle::Solid, PenStyle::Dash, PenStyle::Dot};
    const PenMode modes[] = {PenMode::Copy, PenMode::Mask, PenMode::Xor};
    auto scene = [&](Canvas& c, unsigned seed) {
        rng.seed(seed);
        for (int i = 0; i < 120; ++i) {
            // Around the window's edges, from well outside to well inside.
            const Point a{pick(0, 1) ? window.left() + pick(-60, 60) : window.right() + pick(-60, 60),
                          pick(0, 1) ? window.top() + pick(-60, 60) : window.bottom() + pick(-60, 60)};
            const Point b{a.x + pick(-40, 40), a.y + pick(-40, 40)};
            // Dashed only one pixel wide, as the drawings dash: the engine's stroke with a wide dashed pen depends on
            // the stroke before it, here or off the image.
            const PenStyle style = styles[pick(0, 2)];
            const int width = pick(1, 9);
            c.SetPen(Pen{MakeColour(pick(0, 200), pick(0, 200), pick(0, 200)), style == PenStyle::Solid ? width : 1,
                         style, modes[pick(0, 2)]});
            c.SetBrush(Brush{MakeColour(pick(100, 255), pick(100, 255), 200),
                             pick(0, 3) ? BrushStyle::Solid : BrushStyle::Clear});
            switch (pick(0, 6)) {
            case 0:
                c.Line(a.x, a.y, b.x, b.y);
                break;
            case 1:
                c.Rectangle(a.x, a.y, b.x, b.y);
                break;
            case 2:
                c.Ellipse(a.x, a.y, b.x, b.y);
                break;
            case 3:
                c.Arc(a.x, a.y, b.x, b.y, a.x, b.y, b.x, a.y);
                break;
            case 4: // a sharp corner, whose miter join points far past it
                c.Polyline({a, b, {a.x + pick(-2, 2), a.y + pick(-2, 2)}});
                break;
            case 5:
                c.Polygon({a, b, {b.x + pick(-30, 30), a.y}});
                break;
            default: {
                Font f;
                f.height = pick(10, 24);
                f.escapement = pick(0, 3) * 900 + (pick(0, 1) ? 0 : 450);
                f.vertical = pick(0, 3) == 0;
                c.SetFont(f);
                c.TextOut(a.x, a.y, pick(0, 1) ? u"通り芯X12" : u"1.820");
            }
            }
        }
    };
    auto draw = [&](QPaintDevice& device, unsigned seed) {
        QPainter p(&device);
        p.translate(-window.topLeft());
        QtCanvas c(p);
        scene(c, seed);
    };
    for (unsigned seed = 1; seed <= 40; ++seed) {
        QImage image = WhiteImage(window.width(), window.height());
        QPixmap pixmap(window.size());
        pixmap.fill(Qt::white);
        draw(image, seed);
        draw(pixmap, seed);
        ASSERT_EQ(image, pixmap.toImage().convertToFormat(QImage::Format_RGB32)) << "seed " << seed;
    }
}

// A grid line under a mask fill: on a raster device the image area changes nothing and the line shows through.
void GridUnderMask(Canvas& c, bool area) {
    if (area)
        c.BeginImageArea(0, 0, 40, 40);
    c.SetPen({BLACK, 1});
    c.Line(0, 20, 40, 20);
    c.SetPen({MakeColour(255, 230, 230), 1, PenStyle::Solid, PenMode::Mask});
    c.SetBrushColour(MakeColour(255, 230, 230));
    c.Rectangle(5, 5, 35, 35);
    if (area)
        c.EndImageArea();
}

TEST(QtCanvasTest, MaskFillLetsTheGridLineShowOnRasterDevicesWithOrWithoutAnImageArea) {
    for (bool area : {false, true}) {
        QImage img = WhiteImage(40, 40);
        {
            QPainter p(&img);
            QtCanvas c(p);
            GridUnderMask(c, area);
        }
        EXPECT_EQ(img.pixel(20, 20), qRgb(0, 0, 0)) << area;
        EXPECT_EQ(img.pixel(20, 10), qRgb(255, 230, 230)) << area;
    }
}

// Qt's PDF engine paints a mask fill opaque: in an image area the PDF gets the area as an image instead.
TEST(QtCanvasTest, PdfDrawsAnImageAreaAsAnImage) {
    for (bool area : {false, true}) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        {
            QPdfWriter pdf(&buffer);
            pdf.setResolution(600);
            pdf.setPdfVersion(QPagedPaintDevice::PdfVersion_1_4);
            QPainter p(&pdf);
            QtCanvas c(p);
            GridUnderMask(c, area);
        }
        EXPECT_EQ(bytes.contains("/Subtype /Image"), area) << area;
    }
}

// Seeded rectangles and four-cornered polygons along the axes, of every size down to none and inside out, with pens
// of one to six pixels in every mode, solid, hatched and clear brushes, and lines along the axes and sloped, of no
// length at times, on a view shifted by whole pixels. Those put on as fills give the pixels the engine's own stroke
// gives: drawn again under a clip of the whole view, where no shape is put on as fills, every view comes out the same.
TEST(QtCanvasTest, RectanglesAndLinesPutOnAsFillsGiveTheEnginesStrokedPixels) {
    std::mt19937 rng(20261213);
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const PenMode modes[] = {PenMode::Copy, PenMode::Copy, PenMode::Copy, PenMode::Xor, PenMode::Mask};
    const BrushStyle brushes[] = {BrushStyle::Solid, BrushStyle::Solid, BrushStyle::Clear, BrushStyle::Cross};
    for (int view = 0; view < 200; ++view) {
        const int w = pick(40, 120), h = pick(40, 100), dx = pick(-50, 50), dy = pick(-50, 50);
        std::vector<std::function<void(Canvas&)>> shapes;
        for (int i = 0; i < 12; ++i) {
            const Pen pen{MakeColour(pick(0, 255), pick(0, 255), pick(0, 255)), pick(1, 6), PenStyle::Solid,
                          modes[pick(0, 4)]};
            Brush brush{MakeColour(pick(0, 255), pick(0, 255), pick(0, 255)), BrushStyle::Solid};
            brush.style = brushes[pick(0, 3)];
            const int x0 = pick(-20, w + 20) - dx, y0 = pick(-20, h + 20) - dy;
            const int x1 = x0 + pick(-40, 60), y1 = y0 + pick(-40, 60);
            const int kind = pick(0, 3); // a rectangle, a polygon, a line along an axis or any line
            const int first = pick(0, 3);
            const bool reversed = pick(0, 1);
            const bool thin = pick(0, 1);
            shapes.push_back([=](Canvas& c) {
                c.SetPen(pen);
                c.SetBrush(brush);
                if (kind >= 2) { // on an axis (of no length at times) or sloped, either way round, half of them thin
                    Pen line = pen;
                    line.width = thin ? 1 : pen.width;
                    c.SetPen(line);
                    const int ex = kind == 3 || first == 1 ? x1 : x0, ey = kind == 3 || first == 2 ? y1 : y0;
                    c.Line(reversed ? ex : x0, reversed ? ey : y0, reversed ? x0 : ex, reversed ? y0 : ey);
                    return;
                }
                if (kind == 0) {
                    c.Rectangle(x0, y0, x1, y1);
                    return;
                }
                const Point corners[] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
                std::vector<Point> points;
                for (int k = 0; k < 4; ++k)
                    points.push_back(corners[reversed ? (first - k + 8) % 4 : (first + k) % 4]);
                c.Polygon(points);
            });
        }
        auto paint = [&](bool clipped) {
            QImage img = WhiteImage(w, h);
            QPainter p(&img);
            p.translate(dx, dy);
            QtCanvas c(p);
            if (clipped)
                c.SetClip(-dx, -dy, w - dx, h - dy);
            for (const auto& shape : shapes)
                shape(c);
            return img;
        };
        ASSERT_EQ(paint(false), paint(true)) << "view " << view;
    }
}

// Overlapping regions in the mask mode over a grid line, in a view that may be scrolled, clipped or resized; the
// triangle reaches beyond the first view.
struct MaskScene {
    std::vector<MaskShape> shapes;
    QSize size{60, 50};
    QPoint scroll{0, 0};
    QRect clip{}; // none when null
    double zoom = 1.0;
};

// The scene drawn with its shapes together or one by one through the primitives, as every region was drawn before.
QImage PaintScene(const MaskScene& s, bool together) {
    QImage img = WhiteImage(s.size.width(), s.size.height());
    QPainter p(&img);
    p.translate(-s.scroll);
    p.scale(s.zoom, s.zoom);
    QtCanvas c(p);
    if (!s.clip.isNull())
        c.SetClip(s.clip.left(), s.clip.top(), s.clip.right() + 1, s.clip.bottom() + 1);
    c.SetPen(Pen{BLACK, 1, PenStyle::Solid, PenMode::Copy});
    c.Line(0, 20, 80, 20);
    if (together) {
        c.MaskShapes(s.shapes);
    } else {
        for (const MaskShape& shape : s.shapes) {
            c.SetPen(Pen{shape.colour, shape.penWidth, PenStyle::Solid, PenMode::Mask});
            c.SetBrush(Brush{shape.colour, BrushStyle::Solid});
            if (shape.rectangle)
                c.Rectangle(shape.points[0].x, shape.points[0].y, shape.points[1].x, shape.points[1].y);
            else
                c.Polygon(shape.points);
        }
    }
    return img;
}

// Each scene changes one thing the picture depends on from the one before, so a mask kept from the scene before
// would show: the shapes' colour, place and number, the scroll, the clip and the size of the view.
TEST(QtCanvasTest, MaskShapesTogetherGiveThePixelsOfTheShapesOneByOneAndNeverAStaleMask) {
    const Colour pink = MakeColour(255, 200, 220), green = MakeColour(200, 255, 200);
    const MaskShape square{true, pink, 2, {{5, 5}, {40, 35}}};
    const MaskShape triangle{false, green, 2, {{20, 10}, {70, 10}, {20, 45}}};
    MaskScene base{{square, triangle}};
    std::vector<MaskScene> scenes{base};
    auto then = [&scenes](auto change) {
        MaskScene next = scenes.back();
        change(next);
        scenes.push_back(next);
    };
    then([&](MaskScene& s) { s.shapes[1].colour = pink; });
    then([&](MaskScene& s) { s.shapes[0].points[1] = {45, 35}; });
    then([&](MaskScene& s) { s.shapes.pop_back(); });
    then([&](MaskScene& s) { s.shapes = base.shapes; });
    then([&](MaskScene& s) { s.scroll = {7, 3}; });
    then([&](MaskScene& s) { s.clip = QRect(10, 0, 20, 50); });
    then([&](MaskScene& s) { s.clip = QRect(20, 0, 20, 50); });
    then([&](MaskScene& s) { s.clip = QRect(); });
    then([&](MaskScene& s) { s.size = {80, 50}; });
    then([&](MaskScene& s) { s.size = {420, 300}; });                // a large view,
    then([&](MaskScene& s) { s.shapes[0].points[1] = {400, 290}; }); // a large mask
    then([&](MaskScene& s) { s.scroll = {0, 320}; });                // and all of it out of the view
    then([&](MaskScene& s) { s = base; });
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        const QImage expected = PaintScene(scenes[i], false);
        EXPECT_EQ(PaintScene(scenes[i], true), expected) << "scene " << i;
        EXPECT_EQ(PaintScene(scenes[i], true), expected) << "scene " << i << " again";
        if (i > 0) {
            EXPECT_NE(expected, PaintScene(scenes[i - 1], false)) << "scene " << i << " changes nothing";
        }
    }
    // Where both regions lie over the grid line, all three colours are ANDed: (0, 0, 0) stays black.
    const QImage img = PaintScene(base, true);
    EXPECT_EQ(img.pixel(25, 20), qRgb(0, 0, 0));
    EXPECT_EQ(img.pixel(25, 15), qRgb(200, 200, 200));
}

// Seeded scenes of many overlapping regions in a few colours and pen widths, scrolled, sometimes zoomed and clipped:
// rectangles of every size down to none and inside out, triangles steep, shallow, at 45 degrees (their edges cross
// scanlines half-way between pixels), long slivers, with no area, running either way round, and shapes partly or wholly
// off the view. Drawn together they give the pixels of the shapes drawn one by one.
TEST(QtCanvasTest, MaskShapesTogetherMatchTheShapesOneByOneInRandomScenes) {
    std::mt19937 rng(20261212);
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const Colour tints[] = {MakeColour(255, 200, 220), MakeColour(200, 255, 200), MakeColour(200, 220, 255),
                            MakeColour(250, 250, 180)};
    for (int scene = 0; scene < 300; ++scene) {
        MaskScene s;
        s.size = {pick(60, 140), pick(50, 110)};
        s.scroll = {pick(-20, 20), pick(-20, 20)};
        if (scene % 7 == 6)
            s.zoom = pick(0, 1) ? 1.5 : 0.75;
        if (scene % 3 == 0)
            s.clip = QRect(pick(-5, 40), pick(-5, 30), pick(10, 90), pick(10, 70));
        const int w = s.size.width(), h = s.size.height();
        const int shapes = pick(4, 24);
        for (int i = 0; i < shapes; ++i) {
            // Mostly the regions' two-pixel pens; now and then wider ones, even and odd.
            constexpr int WIDTHS[] = {2, 2, 2, 2, 3, 4, 10};
            MaskShape shape{false, tints[pick(0, 3)], WIDTHS[pick(0, 6)], {}};
            const Point a{pick(-30, w + 30), pick(-30, h + 30)};
            const int dx = pick(-60, 60), dy = pick(-60, 60), k = pick(1, 40);
            switch (pick(0, 6)) {
            case 0:
                shape.rectangle = true;
                shape.points = {a, {a.x + pick(-2, 70), a.y + pick(-2, 60)}};
                break;
            case 1: // steep, then shallow
                shape.points = {a, {a.x + pick(-3, 3), a.y + dy}, {a.x + dx, a.y + pick(-3, 3)}};
                break;
            case 2: // 45 degrees
                shape.points = {a, {a.x + k, a.y + k}, {a.x + k, a.y - pick(1, 30)}};
                break;
            case 3: // no area: on one line, or two corners in one place
                shape.points = pick(0, 1) ? std::vector<Point>{a, {a.x + dx, a.y + dy}, {a.x + 2 * dx, a.y + 2 * dy}}
                                          : std::vector<Point>{a, a, {a.x + dx, a.y + dy}};
                break;
            case 4: // a long sliver whose edges meet within a rounding of each other across many scanlines
                shape.points = {{a.x - 9 * dx, a.y - 9 * dy},
                                {a.x + 9 * dx, a.y + 9 * dy},
                                {a.x + 9 * dx + 1, a.y + 9 * dy + pick(-1, 1)}};
                break;
            default:
                shape.points = {a, {pick(-30, w + 30), pick(-30, h + 30)}, {pick(-30, w + 30), pick(-30, h + 30)}};
            }
            if (!shape.rectangle && pick(0, 1))
                std::reverse(shape.points.begin(), shape.points.end());
            s.shapes.push_back(shape);
        }
        ASSERT_EQ(PaintScene(s, true), PaintScene(s, false)) << "scene " << scene;
    }
}

} // namespace

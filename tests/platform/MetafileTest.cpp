#include "platform/Metafile.h"

#include <gtest/gtest.h>

namespace {

void DrawSample(Canvas& c) {
    c.SetPen({MakeColour(255, 0, 0), 3, PenStyle::Dash, PenMode::Xor});
    c.MoveTo(1, 2);
    c.LineTo(30, 40);
    c.LineTo(50, 40);
    c.SetBrushColour(MakeColour(0, 255, 255));
    c.Rectangle(0, 0, 100, 50);
    c.SetBrushStyle(BrushStyle::Clear);
    Font f;
    f.face = FontFace::Mincho;
    f.height = 30;
    f.escapement = -900;
    c.SetFont(f);
    c.TextOut(5, 6, u"和室 6帖");
    c.TextOut(5, 6, u""); // nothing drawn
    c.Ellipse(1, 1, 9, 9);
    c.Arc(0, 0, 10, 10, 10, 5, 0, 5);
    c.Polygon({{0, 0}, {5, 0}, {5, 5}});
    c.Polyline({{0, 0}, {1, 1}});
    c.SetClip(0, 0, 20, 20);
    c.ClearClip();
}

TEST(MetafileTest, RecordsCallsWithTheirStateAndReplaysThemIdentically) {
    Metafile first;
    DrawSample(first);
    ASSERT_EQ(first.records().size(), 10u);
    auto lines = first.Of(Metafile::Op::Line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].points, (std::vector<Point>{{30, 40}, {50, 40}}));
    EXPECT_EQ(lines[0].pen.mode, PenMode::Xor);
    auto rect = first.Of(Metafile::Op::Rectangle).at(0);
    EXPECT_EQ(rect.brush.style, BrushStyle::Solid); // a colour set on a clear brush makes it solid
    auto text = first.Of(Metafile::Op::Text).at(0);
    EXPECT_EQ(text.brush.style, BrushStyle::Clear);
    EXPECT_EQ(text.font.escapement, -900);
    EXPECT_EQ(first.Texts(), std::vector<std::u16string>{u"和室 6帖"});

    Metafile second;
    first.Replay(second);
    EXPECT_EQ(second.records(), first.records());
}

// Layers recorded with their mask shapes as one call, handed to another canvas, give it the very records drawing
// the layers on it gives, and leave the pen, brush, font and point the layers set without drawing for what follows.
TEST(MetafileTest, RecordedLayersDrawAsTheLayersThemselves) {
    auto layers = [](Canvas& c) {
        DrawSample(c);
        c.MaskShapes({{true, MakeColour(255, 200, 220), 2, {{0, 0}, {40, 30}}},
                      {false, MakeColour(200, 255, 200), 3, {{5, 5}, {50, 5}, {5, 45}}}});
        c.SetPen({MakeColour(0, 0, 255), 2, PenStyle::Dot, PenMode::Copy});
        c.SetBrushColour(MakeColour(9, 9, 9));
        Font f;
        f.height = 16;
        c.SetFont(f);
        c.MoveTo(7, 8);
    };
    auto following = [](Canvas& c) {
        c.LineTo(9, 9);
        c.TextOut(0, 0, u"壁");
    };
    Metafile direct;
    layers(direct);
    following(direct);

    Metafile recording(Metafile::Masks::Together);
    layers(recording);
    EXPECT_EQ(recording.Of(Metafile::Op::MaskShapes).size(), 1u);
    EXPECT_EQ(recording.Of(Metafile::Op::Polygon).size(), 1u); // the sample's own, not the triangle's
    Metafile drawn;
    drawn.DrawLayers(recording);
    following(drawn);
    EXPECT_EQ(drawn.records(), direct.records());
}

TEST(MetafileTest, DumpWritesOneCallALineWithEachStateChangeBeforeIt) {
    Metafile m;
    DrawSample(m);
    // The pen before the first line; the brush as the rectangle and then the text find it; the font only from the
    // text on, since the lines and the rectangle are drawn in the default one.
    EXPECT_EQ(m.Dump(), "pen #FF0000 width=3 dash xor\n"
                        "line 1,2 30,40\n"
                        "line 30,40 50,40\n"
                        "brush #00FFFF solid\n"
                        "rectangle 0,0 100,50\n"
                        "brush #00FFFF clear\n"
                        "font mincho height=30 width=0 weight=400 escapement=-900 #000000\n"
                        "text 5,6 \"和室 6帖\"\n"
                        "ellipse 1,1 9,9\n"
                        "arc 0,0 10,10 10,5 0,5\n"
                        "polygon 0,0 5,0 5,5\n"
                        "polyline 0,0 1,1\n"
                        "clip 0,0 20,20\n"
                        "noclip\n");
}

TEST(MetafileTest, DumpEscapesWhatWouldBreakTheLine) {
    const struct {
        std::u16string text;
        const char* line;
    } cases[] = {
        {u"a\"b\\c", "text 0,0 \"a\\\"b\\\\c\"\n"},                          // quote and backslash
        {u"1\n2\t\x7F", "text 0,0 \"1\\u000A2\\u0009\\u007F\"\n"},           // control characters
        {u"\U0001F600", "text 0,0 \"\U0001F600\"\n"},                        // a pair is one character
        {std::u16string{u'x', char16_t(0xD800)}, "text 0,0 \"x\\uD800\"\n"}, // an unpaired surrogate
        {std::u16string{char16_t(0xDC00), u'y'}, "text 0,0 \"\\uDC00y\"\n"},
    };
    for (const auto& c : cases) {
        Metafile m;
        m.TextOut(0, 0, c.text);
        EXPECT_EQ(m.Dump(), c.line);
    }
    Font f;
    f.italic = f.underline = f.vertical = true;
    f.weight = 800;
    Metafile m;
    m.SetFont(f);
    m.TextOut(0, 0, u"縦");
    EXPECT_EQ(m.Dump(), "font gothic height=12 width=0 weight=800 escapement=0 #000000 italic underline vertical\n"
                        "text 0,0 \"縦\"\n");
}

TEST(MetafileTest, TextIsMeasuredInCodePageCells) {
    const struct {
        std::u16string text;
        int cells;
    } cases[] = {
        {u"", 0}, {u"ABC 1.5", 7}, {u"ﾗｽﾎﾞｰﾄﾞ", 7}, {u"■□Ⅰ①㎡", 10}, {u"評点 0.99", 9}, {u"\U0001F600", 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextCells(c.text), c.cells);
    Metafile m;
    Font f;
    f.height = 35;
    f.width = 17;
    m.SetFont(f);
    EXPECT_EQ(m.TextExtent(u"評点0.5"), (Size{7 * 17, 35})); // 2 + 2 + 3 cells
    f.width = 0;
    m.SetFont(f);
    EXPECT_EQ(m.TextWidth(u"ab"), 2 * 17); // half the height, cut
}

} // namespace

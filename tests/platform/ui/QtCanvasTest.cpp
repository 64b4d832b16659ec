#include "platform/qt/QtCanvas.h"

#include <QBuffer>
#include <QImage>
#include <QPdfWriter>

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

} // namespace

// The Canvas over a QPainter: the plan view, the preview images, PDF and the printer.
#pragma once

#include <QBrush>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QString>
#include <QStringList>
#include <QTransform>
#include <memory>
#include <vector>

#include "platform/Canvas.h"

// The installed face for a font family of the drawings (IPA faces stand in for the Windows ones; both pairs are
// fixed pitch, so layouts made by cell counts hold).
QString FaceName(FontFace face);

// True when the Japanese faces are installed; without them every kanji is drawn as a box and nothing says so.
// Qt lists a family under the name of the process's language ("IPAゴシック" under ja_JP), so each face counts under
// any of its names.
bool JapaneseFontsInstalled(const QStringList& families);
// The same over the families the font database lists.
bool JapaneseFontsInstalled();

// The font of the windows' controls, the same in every locale: digits and Latin text in a sans-serif face whose full
// stop sits on the baseline (a result "2.97" must never read "2,97"), Japanese text in IPAGothic.
QFont UiFont();

// A colour of the program as Qt takes it.
QColor ToQColor(Colour c);

// The rectangle handed to the engine for a canvas rectangle, whose right and bottom are exclusive.
QRect EngineRect(int left, int top, int right, int bottom);

// Whether a transform only shifts, by whole pixels: then every corner of a shape lands on a pixel point, and the
// pixels a shape covers are the same wherever the view is scrolled.
bool WholePixelShift(const QTransform& t);
// The engine clips a path reaching beyond 32767 pixels as a whole; corners within this many pixels of the image's
// origin keep well clear of that.
constexpr int ENGINE_SAFE_PIXELS = 16000;

class QtCanvas : public Canvas {
public:
    explicit QtCanvas(QPainter& painter);
    ~QtCanvas() override;

    // Fills the whole image or page with one colour, before anything is drawn on it. On the view's image the fill
    // waits for the first drawing: background layers whose kept pixels are put back bring the ground with them, and
    // the fill then costs nothing.
    void FillGround(const QColor& colour);

protected:
    void DoLine(Point from, Point to) override;
    void DoRectangle(int left, int top, int right, int bottom) override;
    void DoEllipse(int left, int top, int right, int bottom) override;
    void DoArc(int left, int top, int right, int bottom, Point start, Point end) override;
    void DoPolygon(const std::vector<Point>& points) override;
    void DoPolyline(const std::vector<Point>& points) override;
    void DoText(Point at, std::u16string_view text) override;
    void DoClip(bool on, int left, int top, int right, int bottom) override;
    void DoBeginImageArea(int left, int top, int right, int bottom) override;
    void DoEndImageArea() override;
    void DoMaskShapes(const std::vector<MaskShape>& shapes) override;
    void DoLayers(const Metafile& layers) override;

private:
    // A text font as Qt draws it: the face at its pixel size, the baseline's depth and the stretch that widens a
    // half-width glyph to its cell.
    struct TextFace {
        QFont font;
        int ascent;
        double scaleX;
    };

    // The image of 32-bit pixels at one pixel per unit the canvas draws on outside an image area, as the view's is;
    // null on anything else.
    const QImage* ViewImage() const;
    // Puts on the ground FillGround left for later, before anything else is drawn.
    void Ground();
    void ApplyPen(bool withBrush);
    // Puts on a rectangle (its pixels, right and bottom inclusive, in canvas units) with the pen and brush as fills
    // where that gives the engine's own pixels, without its stroker; false, drawing nothing, elsewhere.
    bool PutOnAsRing(const QRect& area);
    // Puts on a line with the pen as one fill where that gives the engine's own pixels; false, drawing nothing,
    // elsewhere.
    bool PutOnAsLine(Point from, Point to);
    // Whether fills can stand for the pen's strokes within the box (canvas units, right and bottom inclusive).
    bool FillsMatchEngine(int left, int top, int right, int bottom) const;
    // Whether nothing drawn within the box (canvas units, right and bottom inclusive) grown by reach on every side
    // can land on the image the canvas draws on. Qt strokes and fills a shape whole before it clips it, and the plan
    // view draws a window of a sheet many times its size.
    bool Unseen(double left, double top, double right, double bottom, double reach) const;
    // How far the pen's strokes reach beyond the points they join.
    double PenReach() const;
    bool UnseenPoints(const std::vector<Point>& points) const;
    // Qt's pen, brush and text face for a value, made the first time the canvas draws with it: a drawing uses a
    // handful of styles over and over. The painter itself skips a pen, brush or mode equal to the one it has.
    const QPen& QPenFor(const Pen& pen);
    const QBrush& QBrushFor(const Brush& brush);
    const TextFace& TextFaceFor(const Font& font);
    QPainter& device_;
    QPainter* p_;            // the device's painter, or the image area's while one is open
    bool highResolution_;    // PDF or a printer: ignores mask and XOR, and needs dashes sized for its resolution
    QSize imageSize_;        // an image of one pixel per unit, whose shapes wholly off it are skipped; else empty
    bool groundDue_ = false; // the view's image is still to be filled with ground_
    QRgb ground_ = 0;
    std::unique_ptr<QImage> area_;
    std::unique_ptr<QPainter> areaPainter_;
    QPoint areaAt_;
    std::vector<std::pair<Pen, QPen>> pens_;
    std::vector<std::pair<Brush, QBrush>> brushes_;
    std::vector<std::pair<Font, TextFace>> faces_; // keyed by the fields that make the face
    std::vector<std::pair<Colour, QPen>> textPens_;
};

// The columns of a plan on the floor on screen: breaking, deterioration and corner-rule discs, the square by section
// and hardware, the upper-floor cross, the through-column ring and, with 柱Ｎ値, the hardware class label.
#pragma once

#include <string_view>

class Canvas;
struct Pen;
struct Document;
struct Model;
struct HashiraRec;

// The square of a column at its grid node: half size r = trunc(pixPerMetre / 9) and the box edges.
struct HashiraFrame {
    int r;
    double cx, cy;
    int left, right, top, bottom;
};
HashiraFrame HashiraFrameOf(const Model& m, const HashiraRec& h, double pixPerMetre);

// The marks of a column around its square in f: the breaking, deterioration and corner-rule discs behind, the
// square in its pen filled white, the cross under a floor region and the through-column ring, solid for 通し柱(1-2),
// dotted for 通し柱(2-3). Shared by the plan view and the report plan, which size and pen the square their own way.
void DrawHashiraMarks(Canvas& c, const HashiraRec& h, const HashiraFrame& f, bool breaking, bool underRegion,
                      const Pen& square);

// Outline colour row offset: the section class danmenX, or danmenY − 1 when larger (danmenY 0 means "as X").
int HashiraSectionClass(const HashiraRec& h);
// The short label of a hardware class 0..10, (い) .. (×); empty outside.
std::u16string_view NchiKanamonoKigou(int cls);
// The class label of column i of the plan and the floor on screen, as the drawing shows it; empty when none shows.
std::u16string_view HashiraKanamonoLabel(const Document& doc, int plan, int i);

void DrawHashira(Canvas& c, const Document& doc, int plan);

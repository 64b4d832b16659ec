// One sheet with every drawing primitive the report pages use, to look at a device's rendering of them.
#pragma once

struct Document;
class ReportTarget;

// A page function of one sheet: texts in both faces, weights, turned, vertical, narrowed, underlined and on opaque
// cells; pen styles and widths; outlined and filled shapes; and a grid line under a mask fill and an XOR line,
// inside an image area.
int DrawSampler(const Document& doc, ReportTarget& target, double scale, int page);

// The results block of the calculation cover: per storey and direction the retained strength, the reduction
// factors, the deterioration factor, edQu, Qr, the score and its phrase, each again with snow, and the overall score.
#pragma once

#include <string_view>

#include "platform/Canvas.h"

struct Document;

// The texts a code of the overview prints from a table of the cover; a code outside it prints nothing.
template <std::size_t N> std::u16string_view CoverText(const std::u16string_view (&table)[N], int code) {
    return code >= 0 && code < static_cast<int>(N) ? table[code] : std::u16string_view();
}

// The deterioration factor the cover prints for a storey of plan p, or a negative value where it prints none: none
// under 精密診断法; the evaluation's factor under the general method (for a retrofit plan the one its scores
// applied); under the variant with a percentage set, the percentage on the two lower storeys only.
double CoverDK(const Document& doc, int p, int floor);

// Draws the heads, rows and overall score of the results on a cover at the scale, for plan p.
void DrawHyoushiResults(Canvas& c, double scale, const Document& doc, int p);

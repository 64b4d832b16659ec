// The result labels of the main window: the score and the eccentricity ratio of every floor and direction of the
// plan on screen, coloured by band, or the quarter-method dash.
#pragma once

#include "platform/MainWindowPort.h"

struct Document;

// Score band: 0 for 1.5 or more, 1 from 1.0, 2 from 0.7, 3 below 0.7; not a number gives 0. The bounds allow
// the same 1e-9 hundredths as the cut of a shown score, so a shown score and its band agree.
int RankScore(double score);
// Eccentricity band: 0 up to 0.15, 1 up to 0.3, 2 above; not a number gives 0.
int RankRe(double re);

// Font colours by band: the row of the floor on screen takes the full colours, the other rows the dim ones.
inline constexpr Colour SCORE_LABEL_COLOURS[4] = {MakeColour(0, 0, 183), MakeColour(0, 183, 0), MakeColour(183, 165, 0),
                                                  MakeColour(183, 0, 0)};
inline constexpr Colour SCORE_LABEL_COLOURS_DIM[4] = {MakeColour(74, 74, 108), MakeColour(74, 108, 74),
                                                      MakeColour(106, 103, 77), MakeColour(106, 77, 77)};
inline constexpr Colour RE_LABEL_COLOURS[3] = {MakeColour(0, 183, 0), MakeColour(183, 165, 0), MakeColour(183, 0, 0)};
inline constexpr Colour RE_LABEL_COLOURS_DIM[3] = {MakeColour(74, 108, 74), MakeColour(106, 103, 77),
                                                   MakeColour(106, 77, 77)};

// The labels for a plan (the one on screen) from the scores and shown cases of the last calculation.
ResultLabels MakeResultLabels(const Document& doc, int plan);

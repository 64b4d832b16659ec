// The centre of mass 重心, the centres of rigidity 剛心 and, around the centre of mass, the box inside which a
// centre of rigidity keeps the eccentricity ratio below 0.15, drawn on the plan of a plan and the floor on screen.
#pragma once

class Canvas;
struct Document;

// Draws the centres of the last calculation of the plan and the floor on screen (the snow case when there is a
// snow depth and it is shown). Sizes are in pixels whatever the display scale; pen and brush stay as the last step
// set them.
void DrawCentres(Canvas& c, const Document& doc, int plan);

// The regions' combined mask on the plan view, kept between repaints: drawn again only when the shapes, the view's
// size, transform or clip change, in bands of rows on the threads of Qt's global pool, and ANDed into the view over
// the box of its tinted pixels.
#pragma once

#include <QImage>
#include <QPainter>
#include <vector>

#include "platform/Canvas.h"

// ANDs into target, the image of 32-bit pixels at one pixel per unit that device paints on, the pixels of the shapes
// drawn one by one in the mask mode through device's transform and clip.
void AndKeptMask(QPainter& device, const QImage& target, const std::vector<MaskShape>& shapes);

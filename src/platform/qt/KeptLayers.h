// The pixels of the plan view's background layers, kept between repaints: put back while the same layers come again
// on an image of the same size, transform and ground colour.
#pragma once

#include <QImage>
#include <QPainter>
#include <functional>
#include <optional>

class Metafile;

// Draws the layers onto target, the image of 32-bit pixels at one pixel per unit that device paints on under a shift
// by whole pixels and no clip: copies the kept pixels when they fit, else draws the layers by replay() and keeps what
// is needed to put them back next time. A due ground is the colour the whole target is yet to be filled with, before
// the layers; without one, the target's pixels are its ground.
void DrawKeptLayers(QPainter& device, const QImage& target, const Metafile& layers, std::optional<QRgb> dueGround,
                    const std::function<void()>& replay);

// Sets every pixel of an image of 32-bit pixels to the colour, in the very buffer a painter may be drawing into.
void FillRows(const QImage& image, QRgb colour);

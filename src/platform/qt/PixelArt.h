#pragma once
#include "platform/Bitmap.h"
#include "platform/qt/PixelRaster.h"

// A bitmap drawn into an image of `ratio` device pixels per pixel, with its
// top-left corner at the pixel (x, y). Each pixel's quarters follow its
// neighbours (the EPX rule of pixel-art scaling), so that diagonal and curved
// strokes step by device pixels instead of in blocks, while straight strokes
// keep their width. Other ratios than 2 sample that doubled picture.
void DrawPixelArt(PixelTarget& target, double ratio, int x, int y, const Bitmap& bitmap);

#pragma once
#include "platform/Bitmap.h"

// The 516 x 100 strip of ten 50-pixel schematic tiles (0 input terminals,
// 1..8 the element kinds, 9 the load), white ground and blue strokes.
const Bitmap& SchemaImagePicture();

#include "schematic/TileStrip.h"

#include <stdexcept>

const Bitmap& SchemaImagePicture() { throw std::logic_error("not built yet"); }

#include "network/VorlekModule.h"

// A tile is shown by drawing the whole strip shifted left by 50 pixels a tile,
// so that the box shows the columns of tile k.
void VorlekModule::DrawTile(Box box, int k) {
  if (TileStrip == nullptr) return;
  View().BoxCanvas(box).Draw(-50 * k, 0, *TileStrip);
}

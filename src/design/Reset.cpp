#include "design/Design.h"
#include "platform/RealMath.h"

Design ResetDesign(const Design& previous) {
  Design d;
  for (int p = 1; p <= 3; ++p) {
    d.LineZ0(p) = previous.LineZ0(p);
    d.Kind(p) = kNoElement;
    d.Value(p) = 0;
    d.ValueText(p) = "0";
    d.Row(p) = " geen";
  }
  d.fileLines = previous.fileLines;
  d.loadReText = "0";
  d.loadImText = "0";
  d.lineZ0Text = "0";
  d.loadRe = 0;
  d.loadIm = 0;
  d.Row(4) = "0 + 0 j ohm";
  d.selectedRow = 4;
  d.freqMHz = 100;
  d.foOmega = kTwoPi * d.freqMHz * 1e6;
  d.foText = "";
  d.freqText = "100";
  d.znorm = 50;
  d.znormText = "50";
  d.fileName.clear();
  d.caption = "Vorlek";
  return d;
}

#include "network/Kinds.h"
#include "network/VorlekModule.h"
#include "platform/Format.h"
#include "platform/RealMath.h"

namespace {

// The kinds form a ring 1..8; a step beyond either end goes round.
std::int16_t SteppedKind(std::int16_t kind, bool backward) {
  const int next = backward ? kind - 1 : kind + 1;
  if (next > kParallelWeerstand) return kGeen;
  if (next < kGeen) return kParallelWeerstand;
  return static_cast<std::int16_t>(next);
}

}  // namespace

void VorlekModule::MouseDown(Box Sender, MouseButton Button) {
  // The middle button keeps the direction of the last left or right press.
  if (Button == MouseButton::mbLeft) SchemaRightButton = false;
  if (Button == MouseButton::mbRight) SchemaRightButton = true;
  for (int i = 1; i <= 4; ++i) {
    if (Sender == SchemaBoxes[i]) {
      View().SetFontColor(ValueEdits[i], clBlue);
      View().SetFocus(ValueEdits[i]);
    } else {
      View().SetFontColor(ValueEdits[i], clBlack);
    }
  }
  CycleElementKind(Sender, SchemaRightButton);
}

void VorlekModule::CycleElementKind(Box Sender, bool Backward) {
  FormView& v = View();
  for (int i = 1; i <= 3; ++i) {
    if (Sender != SchemaBoxes[i]) {
      v.SetFontColor(ValueEdits[i], clBlack);
      continue;
    }
    const std::int16_t kind = SteppedKind(ElementKinds[i], Backward);
    ElementKinds[i] = kind;
    DrawTile(SchemaBoxes[i], kind);
    v.SetFontColor(ValueEdits[i], clBlue);
    v.SetText(ValueEdits[i], " " + ElementType[kind]);
    SetFoEditText("");
    // A frequency text that is not a number ends the step here, through the
    // default error handler: the new kind stays, without a default value.
    FreqMHz = StrToFloat(v.Text(Field::FreqText));
    switch (kind) {
      case kSerieCondensator:
      case kParallelCondensator:
        ElementValues[i] = 2500 / FreqMHz;  // pF: about 64 ohm at any frequency
        break;
      case kTransmissielijn:
        ElementValues[i] = 0.1;  // wavelengths at Fo, which becomes this frequency
        LineZ0[i] = Znorm;
        SetFoEditText(v.Text(Field::FreqText));
        FoOmega = FreqMHz * kTwoPi * 1e6;
        break;
      case kSerieSpoel:
      case kParallelSpoel:
        ElementValues[i] = 10 / FreqMHz;  // uH: about 63 ohm at any frequency
        break;
      case kSerieWeerstand:
      case kParallelWeerstand:
        ElementValues[i] = 25;
        break;
      default:  // no element: the value stays for a later kind
        break;
    }
  }
  v.SetText(Field::Edit5, " Nog niet berekend");
  v.SetText(Field::Edit6, " Nog niet berekend");
}

void VorlekModule::FormKeyDown(Key key) {
  FormView& v = View();
  int sel = 4;
  for (int i = 1; i <= 4; ++i) {
    if (v.Focused(ValueEdits[i])) sel = i;
  }
  // Up moves towards the input (position 1 -> 2 -> 3), then wraps to the load.
  if (key == VK_UP) ++sel;
  if (key == VK_DOWN) --sel;
  if (sel == 0) sel = 4;
  if (sel == 5) sel = 1;
  if (key == VK_RIGHT) CycleElementKind(SchemaBoxes[sel], false);
  if (key == VK_LEFT) CycleElementKind(SchemaBoxes[sel], true);
  v.SetFocus(ValueEdits[sel]);
  for (int i = 1; i <= 4; ++i) v.SetFontColor(ValueEdits[i], v.Focused(ValueEdits[i]) ? clBlue : clBlack);
}

void VorlekModule::EditEnter(int position) {
  if (position >= 1 && position <= 4) View().SetFontColor(ValueEdits[position], clBlue);
}

void VorlekModule::EditExit(int position) {
  if (position >= 1 && position <= 4) View().SetFontColor(ValueEdits[position], clBlack);
}

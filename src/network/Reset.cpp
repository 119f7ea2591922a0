#include "network/Kinds.h"
#include "network/VorlekModule.h"
#include "platform/RealMath.h"
#include "schematic/TileStrip.h"

namespace {

// Returned and moved in rather than assigned from the literal: GCC 12 at -O3
// warns falsely (-Wrestrict, its bug 105329) when a short literal is assigned
// to a std::string here.
std::string ZeroText() { return "0"; }

}  // namespace

void VorlekModule::LoadPictureClick() {
  FormView& v = View();
  v.LayOutWindow();
  DrawSmithChart();

  const Box boxes[5] = {Box::ZinBox, Box::PaintBox1, Box::PaintBox2, Box::PaintBox3, Box::ZlBox};
  const Field edits[5] = {Field::Edit5, Field::Edit1, Field::Edit2, Field::Edit3, Field::Edit4};
  for (int i = 1; i <= 4; ++i) {
    SchemaBoxes[i] = boxes[i];
    ValueEdits[i] = edits[i];
  }

  v.SetText(Field::Edit5, " Nog niet berekend");
  v.SetText(Field::Edit6, " Nog niet berekend");
  ZLoadReText = ZeroText();
  ZLoadImText = ZeroText();
  LineZ0Text = ZeroText();
  ZLoadRe = 0;
  ZLoadIm = 0;

  v.SetFontColor(Field::Edit4, clBlue);
  v.SetText(Field::Edit4, "0 + 0 j ohm");
  v.SetFocus(Field::Edit4);

  FreqMHz = 100;
  FoOmega = kTwoPi * FreqMHz * 1e6;
  v.SetScrollBarRange(20, 500, 10, 1);
  v.SetScrollPosition(100);
  SetFoEditText("");
  v.SetText(Field::FreqText, "100");
  Znorm = 50;
  v.SetText(Field::ZnEdit, "50");
  v.SetText(Field::SWRedit, "");
  FileName.clear();
  v.SetCaption("Vorlek");

  TileStrip = &SchemaImagePicture();
  DrawTile(Box::ZlBox, 9);
  DrawTile(Box::ZinBox, 0);
  ElementKinds[4] = kLoad;
  for (int i = 1; i <= 3; ++i) {
    DrawTile(SchemaBoxes[i], 1);
    ElementKinds[i] = kGeen;
    v.SetText(ValueEdits[i], " geen");
    ElementValues[i] = 0;
    ElementTexts[i] = ZeroText();
  }
}

void VorlekModule::FormPaint() {
  // Nothing is drawn before the first reset has bound the tiles and the state.
  if (TileStrip == nullptr) return;
  DrawSmithChart();
  DrawTile(Box::ZlBox, 9);
  DrawTile(Box::ZinBox, 0);
  for (int i = 1; i <= 3; ++i) DrawTile(SchemaBoxes[i], ElementKinds[i]);
  EvaluateNetwork();
}

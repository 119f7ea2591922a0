#include <cmath>

#include "network/Kinds.h"
#include "network/VorlekModule.h"
#include "platform/Format.h"
#include "platform/RealMath.h"
#include "schematic/EntryText.h"

namespace {

const std::string kValuePrompt = "Geef (nieuwe) waarde";
const std::string kElementMessage = "Dit is geen juiste waarde voor dit element";

// Asks for one text with the current text as default; Cancel gives it back.
std::string Ask(FormView& v, const std::string& caption, const std::string& prompt,
                const std::string& current) {
  return ShortText(v.InputBox(caption, prompt, current));
}

bool IsLine(const VorlekModule& m, int position) {
  return position <= 3 && m.ElementKinds[position] == kTransmissielijn;
}

// The number in a typed or stored text. A number too large to store is no
// value either: it is refused like any other bad text, so that the design keeps
// working and a file holding it still opens.
double StorableNumber(const std::string& text) {
  const double x = StrToFloat(text);
  if (!(std::fabs(x) < Real::kMax)) throw EConvertError("'" + text + "' is not a valid floating point value");
  return x;
}

// Converts the texts of the position into its values, in order; a text that is
// not a number ends the attempt and keeps the values not yet converted.
bool TryConvertPosition(VorlekModule& m, int position) {
  try {
    m.ElementValues[position] = StorableNumber(m.ElementTexts[position]);
    if (position == 4) m.ZLoadIm = StorableNumber(m.ZLoadImText);
    if (IsLine(m, position)) m.LineZ0[position] = StorableNumber(m.LineZ0Text);
    return true;
  } catch (const EConvertError&) {
    return false;
  }
}

// The decimal-point retry rewrites only the texts this position is converted
// from, so that a mistyped element cannot spoil a valid load or line text.
void ReplaceFirstPoints(VorlekModule& m, int position) {
  if (position == 4) ReplaceFirstPoint(m.ZLoadImText);
  if (IsLine(m, position)) ReplaceFirstPoint(m.LineZ0Text);
  ReplaceFirstPoint(m.ElementTexts[position]);
}

// The row shows the texts, not the numbers; only the load's sign comes from
// its number.
void WriteRow(VorlekModule& m, int position) {
  FormView& v = m.View();
  const std::int16_t kind = m.ElementKinds[position];
  if (position == 4) {
    const std::string sign = m.ZLoadIm < -1e-12 ? " " : " +";
    v.SetText(m.ValueEdits[4], " " + m.ZLoadReText + sign + m.ZLoadImText + " j " + Eenheid[kLoad]);
  } else if (kind == kTransmissielijn) {
    v.SetText(m.ValueEdits[position],
              m.LineZ0Text + " ohm lijn.  Lengte " + m.ElementTexts[position] + " " + Eenheid[kind]);
  } else if (kind > kGeen && IsElementKind(kind)) {
    // A kind outside the ring (from a file) shows like no element: its row stays.
    v.SetText(m.ValueEdits[position],
              " " + ElementType[kind] + " " + m.ElementTexts[position] + " " + Eenheid[kind]);
  }
}

// One number of a button: the box, the conversion with its decimal-point
// retry, and the message when the text still is no number. The text stays.
void EnterFieldNumber(FormView& v, Field field, const std::string& caption, Real& target,
                      const std::string& message) {
  v.SetText(field, Ask(v, caption, "Geef nieuwe waarde", v.Text(field)));
  std::string s = v.Text(field);
  try {
    target = StorableNumber(s);
    return;
  } catch (const EConvertError&) {
  }
  ReplaceFirstPoint(s);
  v.SetText(field, s);
  try {
    target = StorableNumber(s);
  } catch (const EConvertError&) {
    v.MessageDlg(message, MsgDlgType::mtInformation, mbOK);
  }
}

}  // namespace

void VorlekModule::EditKeyPress(Field Sender, char key) {
  if (key != '\r') return;
  for (int i = 1; i <= 4; ++i) {
    if (Sender == ValueEdits[i]) EnterElementValue(SchemaBoxes[i]);
  }
}

void VorlekModule::ZlBoxClick() { EnterElementValue(Box::ZlBox); }

void VorlekModule::EnterElementValue(Box Sender) {
  FormView& v = View();
  for (int i = 1; i <= 3; ++i) {
    const std::int16_t kind = ElementKinds[i];
    // Kind 1 asks nothing; neither does a kind outside the ring, read from a file.
    if (Sender != SchemaBoxes[i] || kind <= kGeen || !IsElementKind(kind)) continue;
    ElementTexts[i] = Ask(v, KindCaption(kind), kValuePrompt, ElementTexts[i]);
    if (kind == kTransmissielijn) {
      LineZ0Text = Ask(v, "Lijn Impedantie (ohm)", kValuePrompt, LineZ0Text);
      // The line's length counts in wavelengths at the frequency it is entered at.
      SetFoEditText(v.Text(Field::FreqText));
      FoOmega = FreqMHz * kTwoPi * 1e6;
    }
    ParseElementText(i);
  }
  if (Sender == SchemaBoxes[4]) {
    ZLoadReText = Ask(v, KindCaption(kLoad), kValuePrompt, ZLoadReText);
    ZLoadImText = Ask(v, KindCaption(kLoad + 1), kValuePrompt, ZLoadImText);
    ParseElementText(4);
  }
  EvaluateNetwork();
}

void VorlekModule::ParseElementText(int Position) {
  if (Position < 1 || Position > 4) return;
  ElementTexts[Position] = ShortText(ElementTexts[Position]);
  if (Position == 4) ZLoadImText = ShortText(ZLoadImText);
  if (IsLine(*this, Position)) LineZ0Text = ShortText(LineZ0Text);

  if (!TryConvertPosition(*this, Position)) {
    ReplaceFirstPoints(*this, Position);
    if (!TryConvertPosition(*this, Position)) {
      View().MessageDlg(kElementMessage, MsgDlgType::mtInformation, mbOK);
    }
  }
  WriteRow(*this, Position);
}

void VorlekModule::ZnButtonClick() {
  EnterFieldNumber(View(), Field::ZnEdit, "Z norm in ohm", Znorm, "Dit is geen goede waarde voor de Z-norm");
  EvaluateNetwork();
}

void VorlekModule::FreqButtonClick() {
  EnterFieldNumber(View(), Field::FreqText, "Frequentie in MHz", FreqMHz,
                   "Dit is geen goede waarde voor de frequentie");
  // A new analysis frequency is the 100 % point of the sweep; Fo stays.
  View().SetScrollPosition(100);
  EvaluateNetwork();
}

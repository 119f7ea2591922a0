#include "design/StepLabels.h"

#include "platform/Format.h"

namespace design {
namespace {

// The text with its place %1 filled, as a translation will fill it.
std::string WithNumber(std::string text, int number) {
  const std::size_t at = text.find("%1");
  if (at != std::string::npos) text.replace(at, 2, IntToStr(number));
  return text;
}

}  // namespace

std::string StepLabel(StepKind kind, int position) {
  switch (kind) {
    case StepKind::kKind:
      return WithNumber("soort van positie %1", position);
    case StepKind::kValue:
      return position == 4 ? "belasting" : WithNumber("waarde van positie %1", position);
    case StepKind::kReferenceImpedance:
      return "Z n";
    case StepKind::kFrequency:
    case StepKind::kSweep:
      return "frequentie";
    case StepKind::kPlacement:
      return "plaatsen op de kaart";
    case StepKind::kMatch:
      return "automatische aanpassing";
    case StepKind::kMeasurement:
      return "meting";
    case StepKind::kBand:
      return "band";
    case StepKind::kOpen:
      return "openen";
    case StepKind::kNew:
      return "nieuw";
    case StepKind::kRecovery:
      return "vorig ontwerp herstellen";
  }
  return {};
}

namespace {

bool PositionDiffers(const Design& a, const Design& b, int p) {
  if (a.Row(p) != b.Row(p) || a.ValueText(p) != b.ValueText(p) || a.Value(p) != b.Value(p)) return true;
  if (p == 4) return a.loadIm != b.loadIm || a.loadImText != b.loadImText;
  return !(a.ladder.At(p) == b.ladder.At(p));
}

}  // namespace

int ChangedPosition(const Design& before, const Design& after) {
  int changed = 0;
  for (int p = 1; p <= 4; ++p) {
    if (!PositionDiffers(before, after, p)) continue;
    if (changed != 0) return 0;
    changed = p;
  }
  return changed;
}

bool SameDesign(const Design& a, const Design& b) {
  if (a.selectedRow == b.selectedRow) return a == b;
  Design aligned = a;
  aligned.selectedRow = b.selectedRow;
  return aligned == b;
}

}  // namespace design

#include "design/BandEntry.h"

#include <cmath>

#include "design/Texts.h"
#include "platform/FloatParse.h"
#include "platform/Format.h"
#include "platform/SiValue.h"
#include "platform/Translation.h"

namespace design {
namespace {

// The feature's messages, in one place.
const char* const kFrequencyMessage = VORLEK_TEXT("Vorlek", "Dit is geen goede waarde voor de frequentie");
const char* const kOrderMessage =
    VORLEK_TEXT("Vorlek", "De startfrequentie moet lager zijn dan de stopfrequentie");
const char* const kPointsMessage =
    VORLEK_TEXT("Vorlek", "Het aantal punten moet een geheel getal van 11 tot en met 5001 zijn");
const char* const kLimitMessage =
    VORLEK_TEXT("Vorlek", "Dit is geen goede waarde voor de SWR-grens; die moet groter dan 1 zijn");

// A typed number as every input box reads it; the stored text goes back into `text`.
std::optional<double> ReadNumber(std::string& text, ValueUnit unit) {
  TypedValue typed = ReadTypedValue(ShortText(text), unit, DecimalSeparator);
  text = std::move(typed.text);
  return typed.value;
}

BandReading Refused(const char* message) { return {std::nullopt, Notice{Translated("Vorlek", message)}}; }

}  // namespace

BandReading ReadBand(const BandTexts& typed) {
  BandSetting s;
  s.texts = typed;
  const auto start = ReadNumber(s.texts.start, ValueUnit::kMegahertz);
  const auto stop = ReadNumber(s.texts.stop, ValueUnit::kMegahertz);
  if (!start || !stop || *start < 0 || *stop < 0) return Refused(kFrequencyMessage);
  if (!(*start < *stop)) return Refused(kOrderMessage);
  const auto points = ScanInt(s.texts.points);
  if (!points || *points < kMinBandPoints || *points > kMaxBandPoints) return Refused(kPointsMessage);
  const auto limit = ReadNumber(s.texts.limit, ValueUnit::kNone);
  if (!limit || !(*limit > 1)) return Refused(kLimitMessage);
  s.band = Band{*start, *stop, *points};
  s.swrLimit = *limit;
  return {s, std::nullopt};
}

BandTexts DefaultBandTexts(double freqMHz) {
  auto text = [](double v) { return FloatToStrF(v, ffGeneral, 7, 0); };
  return {text(0.5 * freqMHz), text(1.5 * freqMHz), IntToStr(kDefaultBandPoints), text(kDefaultSwrLimit)};
}

Edit EnterBand(const Design& d, const BandTexts& texts) {
  Edit edit(d);
  BandReading reading = ReadBand(texts);
  if (reading.notice) edit.notices.push_back(*reading.notice);
  if (reading.setting) {
    edit.design.band = std::move(reading.setting);
    edit.design.ignoredBandLine.reset();
  }
  return edit;
}

}  // namespace design

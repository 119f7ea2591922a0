#include "design/MeasurementTexts.h"

#include "platform/Format.h"
#include "platform/Translation.h"

namespace measurement_text {
namespace {

std::string Filled(const char* pattern, std::initializer_list<std::string> values) {
  return FillPlaces(Translated("Vorlek", pattern), values);
}

}  // namespace

const char* const kOutsideRange = VORLEK_TEXT("Vorlek", "Buiten het meetbereik van %1 tot %2 %3");

std::vector<std::string> RangeOf(double lowHz, double highHz) {
  struct Unit {
    double hz;
    const char* name;
  };
  static constexpr Unit kUnits[] = {{1e9, "GHz"}, {1e6, "MHz"}, {1e3, "kHz"}, {1, "Hz"}};
  Unit unit = kUnits[3];
  for (const Unit& u : kUnits) {
    if (highHz >= u.hz) {
      unit = u;
      break;
    }
  }
  auto number = [&unit](double hz) { return FloatToStrF(hz / unit.hz, ffGeneral, 6, 0); };
  return {number(lowHz), number(highHz), unit.name};
}

std::string OutsideRange(double lowHz, double highHz) {
  const std::vector<std::string> range = RangeOf(lowHz, highHz);
  return Filled(kOutsideRange, {range[0], range[1], range[2]});
}

std::string LeaveToTypeQuestion(const std::string& name) {
  return Filled(
      VORLEK_TEXT("Vorlek", "De belasting komt uit de meting %1.\nMeting loslaten en de belasting intypen?"),
      {name});
}

std::string LeaveToPlaceQuestion(const std::string& name) {
  return Filled(
      VORLEK_TEXT("Vorlek",
                  "De belasting komt uit de meting %1.\nMeting loslaten en de aangeklikte impedantie "
                  "als belasting nemen?"),
      {name});
}

std::string NotFoundAtOpen(const std::string& path) {
  return Filled(VORLEK_TEXT("Vorlek", "Meetbestand %1 niet gevonden; de ingetypte belasting wordt gebruikt"),
                {path});
}

std::string RefusedAtOpen(const std::string& path, const std::string& reason) {
  return Filled(
      VORLEK_TEXT("Vorlek",
                  "Meetbestand %1 is niet te gebruiken; de ingetypte belasting wordt gebruikt.\n%2"),
      {path, reason});
}

std::string FrequenciesLeftOut(int leftOut, int total, const std::string& lowestMHz,
                               const std::string& highestMHz) {
  return Filled(VORLEK_TEXT("Vorlek",
                            "Waarschuwing: %1 van de %2 frequenties weggelaten, buiten het meetbereik van %3 "
                            "tot %4 MHz"),
                {IntToStr(leftOut), IntToStr(total), lowestMHz, highestMHz});
}

}  // namespace measurement_text

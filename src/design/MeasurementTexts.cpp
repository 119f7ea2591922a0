#include "design/MeasurementTexts.h"

#include "platform/Format.h"
#include "platform/Translation.h"

namespace measurement_text {
namespace {

std::string Filled(const char* pattern, std::initializer_list<std::string> values) {
  return FillPlaces(Translated("Vorlek", pattern), values);
}

}  // namespace

const char* const kOutsideRange = VORLEK_TEXT("Vorlek", "Buiten het meetbereik");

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

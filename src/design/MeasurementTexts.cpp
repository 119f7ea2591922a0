#include "design/MeasurementTexts.h"

#include "platform/Format.h"

namespace measurement_text {

const char* const kOutsideRange = "Buiten het meetbereik";

std::string LeaveToTypeQuestion(const std::string& name) {
  return "De belasting komt uit de meting " + name + ".\nMeting loslaten en de belasting intypen?";
}

std::string LeaveToPlaceQuestion(const std::string& name) {
  return "De belasting komt uit de meting " + name +
         ".\nMeting loslaten en de aangeklikte impedantie als belasting nemen?";
}

std::string NotFoundAtOpen(const std::string& path) {
  return "Meetbestand " + path + " niet gevonden; de ingetypte belasting wordt gebruikt";
}

std::string RefusedAtOpen(const std::string& path, const std::string& reason) {
  return "Meetbestand " + path + " is niet te gebruiken; de ingetypte belasting wordt gebruikt.\n" + reason;
}

std::string FrequenciesLeftOut(int leftOut, int total, const std::string& lowestMHz,
                               const std::string& highestMHz) {
  return "Waarschuwing: " + IntToStr(leftOut) + " van de " + IntToStr(total) +
         " frequenties weggelaten, buiten het meetbereik van " + lowestMHz + " tot " + highestMHz + " MHz";
}

}  // namespace measurement_text

// Reads arbitrary bytes as typed values with SI prefixes, in every box unit
// and with either separator. Nothing may escape; a number is read as the
// plain conversion reads it, a prefixed value only where that refuses, and
// every value is storable and the one its stored text holds.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Require.h"
#include "platform/FloatParse.h"
#include "platform/Real.h"
#include "platform/SiValue.h"

namespace {

constexpr ValueUnit kUnits[] = {ValueUnit::kPicofarad, ValueUnit::kMicrohenry, ValueUnit::kOhm,
                                ValueUnit::kMegahertz, ValueUnit::kWavelength, ValueUnit::kNone};

void CheckReading(const std::string& text, ValueUnit unit, char separator) {
  const auto plain = ScanFloat(text, separator);
  const auto prefixed = ScanPrefixedValue(text, unit, separator);
  Require(!(plain && prefixed), "a number read as a prefixed value", text);
  if (prefixed) Require(std::fabs(*prefixed) < Real::kMax, "prefixed value not storable", text);

  const TypedValue typed = ReadTypedValue(text, unit, separator);
  if (plain && std::fabs(*plain) < Real::kMax) {
    Require(typed.value == plain && typed.text == text, "a number not read as before", text);
  }
  if (!typed.value) return;
  Require(std::fabs(*typed.value) < Real::kMax, "value not storable", text);
  Require(ScanFloat(typed.text, separator) == typed.value, "stored text does not hold the value", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const char separator = (data[0] & 1) ? ',' : '.';
  const ValueUnit unit = kUnits[(data[0] >> 1) % 6];
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  CheckReading(text, unit, separator);
  return 0;
}

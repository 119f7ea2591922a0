#include "platform/FloatDigits.h"

#include <charconv>
#include <cmath>

namespace {

// A double has at most 767 significant decimal digits; asking for a few more
// makes the conversion exact and leaves only zeros to strip.
constexpr int kExactDecimals = 770;

void StripTrailingZeros(std::string& digits) {
  const auto last = digits.find_last_not_of('0');
  digits.erase(last == std::string::npos ? 0 : last + 1);
}

}  // namespace

DecimalDigits ExactDigits(double value) {
  DecimalDigits number;
  // Zero has no digits; a non-finite value has none either, rather than
  // having its name read as digits.
  if (value == 0.0 || !std::isfinite(value)) return number;
  // std::to_chars is exact at any precision and ignores the C locale.
  char buffer[kExactDecimals + 16];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                 std::chars_format::scientific, kExactDecimals)
                       .ptr;
  char* e = buffer + 2 + kExactDecimals;  // "d." then the decimals, then "e"
  number.digits.reserve(kExactDecimals + 1);
  number.digits.push_back(buffer[0]);
  number.digits.append(buffer + 2, e);
  StripTrailingZeros(number.digits);
  const char* exponentStart = e + 1;
  if (*exponentStart == '+') ++exponentStart;
  std::from_chars(exponentStart, end, number.exponent);
  return number;
}

DecimalDigits RoundAt(const DecimalDigits& number, int lowestPower) {
  const long long keep = static_cast<long long>(number.exponent) - lowestPower + 1;
  if (keep >= static_cast<long long>(number.digits.size())) return number;
  if (keep < 0) return {};  // even the first digit lies below the rounding digit
  DecimalDigits rounded{number.digits.substr(0, static_cast<size_t>(keep)), number.exponent};
  if (number.digits[static_cast<size_t>(keep)] >= '5') {
    // Add one unit in the last kept place; a carry out of every digit gives
    // the next power of ten.
    size_t i = rounded.digits.size();
    while (i > 0 && rounded.digits[i - 1] == '9') rounded.digits[--i] = '0';
    if (i > 0) {
      ++rounded.digits[i - 1];
    } else {
      rounded.digits.insert(rounded.digits.begin(), '1');
      ++rounded.exponent;
    }
  }
  StripTrailingZeros(rounded.digits);
  if (rounded.digits.empty()) rounded.exponent = 0;
  return rounded;
}

char DigitAt(const DecimalDigits& number, int power) {
  const long long index = static_cast<long long>(number.exponent) - power;
  if (index < 0 || index >= static_cast<long long>(number.digits.size())) return '0';
  return number.digits[static_cast<size_t>(index)];
}

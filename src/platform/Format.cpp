#include "platform/Format.h"

#include <algorithm>
#include <cmath>

#include "platform/Exceptions.h"
#include "platform/FloatDigits.h"
#include "platform/FloatParse.h"

char DecimalSeparator = '.';

namespace {

constexpr int kMaxPrecision = 18;
constexpr int kMaxDigits = 18;
// Plain notation in the general format reaches down to this power of ten.
constexpr int kLowestPlainPower = -4;

// Plain decimal notation with exactly `decimals` decimals: the integer digits
// (at least one), then the separator and the decimals if there are any.
std::string PlainText(const DecimalDigits& number, int decimals) {
  std::string text;
  for (int power = std::max(number.exponent, 0); power >= 0; --power) text += DigitAt(number, power);
  if (decimals > 0) {
    text += DecimalSeparator;
    for (int power = -1; power >= -decimals; --power) text += DigitAt(number, power);
  }
  return text;
}

// The decimals a number needs to show all its significant digits.
int NeededDecimals(const DecimalDigits& number) {
  return std::max(0, static_cast<int>(number.digits.size()) - 1 - number.exponent);
}

// d.dddEx: the significant digits after the first only if there are any, the
// exponent with a minus sign if negative and without leading zeros.
std::string ScientificText(const DecimalDigits& number) {
  std::string text(1, number.digits[0]);
  if (number.digits.size() > 1) text += DecimalSeparator + number.digits.substr(1);
  text += 'E';
  text += std::to_string(number.exponent);
  return text;
}

// The general format of a value already rounded to `precision` digits.
std::string GeneralText(const DecimalDigits& rounded, int precision) {
  if (rounded.digits.empty()) return "0";
  if (rounded.exponent < precision && rounded.exponent >= kLowestPlainPower) {
    return PlainText(rounded, NeededDecimals(rounded));
  }
  return ScientificText(rounded);
}

// A minus sign only for a value that did not round to zero.
std::string WithSign(bool negative, const DecimalDigits& rounded, std::string text) {
  return negative && !rounded.digits.empty() ? "-" + text : text;
}

}  // namespace

std::string FloatToStrF(double value, FloatFormat format, int precision, int digits) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  precision = std::clamp(precision, 1, kMaxPrecision);
  digits = std::clamp(digits, 0, kMaxDigits);
  const DecimalDigits exact = ExactDigits(value);
  const bool negative = std::signbit(value);
  if (format == ffFixed) {
    // Fewer digits of the two limits: the precision or the decimals.
    const DecimalDigits rounded = RoundAt(exact, std::max(exact.exponent - precision + 1, -digits));
    if (rounded.exponent < precision) return WithSign(negative, rounded, PlainText(rounded, digits));
  }
  const DecimalDigits rounded = RoundAt(exact, exact.exponent - precision + 1);
  return WithSign(negative, rounded, GeneralText(rounded, precision));
}

std::string FloatToStr(double value) { return FloatToStrF(value, ffGeneral, 15, 0); }

std::string IntToStr(long long value) { return std::to_string(value); }

double StrToFloat(const std::string& text) {
  if (const auto value = ScanFloat(text, DecimalSeparator)) return *value;
  throw EConvertError("'" + text + "' is not a valid floating point value");
}

int StrToInt(const std::string& text) {
  if (const auto value = ScanInt(text)) return *value;
  throw EConvertError("'" + text + "' is not a valid integer value");
}

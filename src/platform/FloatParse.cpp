#include "platform/FloatParse.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

namespace {

// Exponents beyond this bound say "infinite" or "zero" just as well, and keep
// the arithmetic on them far from overflow.
constexpr long long kExponentBound = 100000;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The text without the blanks around it.
std::string_view Trimmed(std::string_view text) {
  size_t first = 0;
  size_t last = text.size();
  while (first < last && IsBlank(text[first])) ++first;
  while (last > first && IsBlank(text[last - 1])) --last;
  return text.substr(first, last - first);
}

// Reads an optional sign at pos; true if it was a minus.
bool ReadSign(std::string_view text, size_t& pos) {
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) return text[pos++] == '-';
  return false;
}

// The mantissa as its digits and the number of them before the separator.
struct Mantissa {
  std::string digits;
  long long integerDigits = 0;
};

bool ReadMantissa(std::string_view text, char separator, size_t& pos, Mantissa& mantissa) {
  bool seenSeparator = false;
  for (; pos < text.size(); ++pos) {
    const char c = text[pos];
    if (IsDigit(c)) {
      mantissa.digits.push_back(c);
      if (!seenSeparator) ++mantissa.integerDigits;
    } else if (c == separator && !seenSeparator) {
      seenSeparator = true;
    } else {
      break;
    }
  }
  return !mantissa.digits.empty();
}

// Reads "E[sign]digits" if present, saturating the value at the bound.
bool ReadExponent(std::string_view text, size_t& pos, long long& exponent) {
  exponent = 0;
  if (pos >= text.size() || (text[pos] != 'E' && text[pos] != 'e')) return true;
  ++pos;
  const bool negative = ReadSign(text, pos);
  const size_t start = pos;
  for (; pos < text.size() && IsDigit(text[pos]); ++pos) {
    if (exponent < kExponentBound) exponent = exponent * 10 + (text[pos] - '0');
  }
  if (negative) exponent = -exponent;
  return pos > start;
}

// The double nearest to 0.digits times 10^scale, infinite or zero beyond the
// range of double.
double Convert(const Mantissa& mantissa, long long scale) {
  const auto first = mantissa.digits.find_first_not_of('0');
  if (first == std::string::npos) return 0.0;
  scale -= static_cast<long long>(first);
  // from_chars reads a '.' whatever the C locale says.
  const std::string normalised = "0." + mantissa.digits.substr(first) + "e" + std::to_string(scale);
  double value = 0.0;
  const auto result = std::from_chars(normalised.data(), normalised.data() + normalised.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    return scale > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  }
  return value;
}

}  // namespace

std::optional<double> ScanFloat(std::string_view text, char separator) {
  text = Trimmed(text);
  size_t pos = 0;
  const bool negative = ReadSign(text, pos);
  Mantissa mantissa;
  long long exponent = 0;
  if (!ReadMantissa(text, separator, pos, mantissa)) return std::nullopt;
  if (!ReadExponent(text, pos, exponent) || pos != text.size()) return std::nullopt;
  const double magnitude = Convert(mantissa, mantissa.integerDigits + exponent);
  return negative ? -magnitude : magnitude;
}

std::optional<int> ScanInt(std::string_view text) {
  text = Trimmed(text);
  size_t pos = 0;
  const bool negative = ReadSign(text, pos);
  if (pos == text.size()) return std::nullopt;
  // Accumulate the magnitude; stop as soon as it leaves the range.
  const int64_t limit = negative ? int64_t{1} << 31 : (int64_t{1} << 31) - 1;
  int64_t magnitude = 0;
  for (; pos < text.size(); ++pos) {
    if (!IsDigit(text[pos])) return std::nullopt;
    magnitude = magnitude * 10 + (text[pos] - '0');
    if (magnitude > limit) return std::nullopt;
  }
  return static_cast<int>(negative ? -magnitude : magnitude);
}

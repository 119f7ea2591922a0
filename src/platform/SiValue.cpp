#include "platform/SiValue.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "platform/FloatParse.h"
#include "platform/Format.h"
#include "platform/Real.h"

namespace {

struct Prefix {
  std::string_view spelling;
  int power;
};

// The multibyte spellings of micro come before the Latin-1 byte, which is
// their last byte.
constexpr Prefix kPrefixes[] = {{"p", -12},   {"n", -9}, {"u", -6}, {"\xC2\xB5", -6}, {"\xCE\xBC", -6},
                                {"\xB5", -6}, {"m", -3}, {"k", 3},  {"M", 6},         {"G", 9}};

constexpr std::string_view kFarad[] = {"F"};
constexpr std::string_view kHenry[] = {"H"};
constexpr std::string_view kOhm[] = {"ohm", "\xCE\xA9", "\xE2\x84\xA6"};
constexpr std::string_view kHertz[] = {"Hz"};
constexpr std::string_view kLambda[] = {"lambda"};

std::span<const std::string_view> UnitSpellings(ValueUnit unit) {
  switch (unit) {
    case ValueUnit::kPicofarad:
      return kFarad;
    case ValueUnit::kMicrohenry:
      return kHenry;
    case ValueUnit::kOhm:
      return kOhm;
    case ValueUnit::kMegahertz:
      return kHertz;
    case ValueUnit::kWavelength:
      return kLambda;
    case ValueUnit::kNone:
      break;
  }
  return {};
}

// The power of ten of the box's unit: the box counts pF, uH or MHz.
int BoxPower(ValueUnit unit) {
  switch (unit) {
    case ValueUnit::kPicofarad:
      return -12;
    case ValueUnit::kMicrohenry:
      return -6;
    case ValueUnit::kMegahertz:
      return 6;
    default:
      return 0;
  }
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string_view TrimmedEnd(std::string_view text) {
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  return TrimmedEnd(text);
}

// Units are matched without regard to the case of their ASCII letters.
bool EndsWithUnit(std::string_view text, std::string_view unit) {
  if (text.size() < unit.size()) return false;
  const std::string_view end = text.substr(text.size() - unit.size());
  return std::equal(end.begin(), end.end(), unit.begin(),
                    [](char a, char b) { return LowerAscii(a) == LowerAscii(b); });
}

// Removes the box's unit from the end of the text, and the blanks before it.
bool StripUnit(std::string_view& text, ValueUnit unit) {
  for (std::string_view spelling : UnitSpellings(unit)) {
    if (EndsWithUnit(text, spelling)) {
      text = TrimmedEnd(text.substr(0, text.size() - spelling.size()));
      return true;
    }
  }
  return false;
}

// The prefix the text starts with at pos, if any; prefixes keep their case.
const Prefix* PrefixAt(std::string_view text, size_t pos) {
  for (const Prefix& prefix : kPrefixes) {
    if (text.substr(pos).starts_with(prefix.spelling)) return &prefix;
  }
  return nullptr;
}

// Removes a prefix from the end of the text, and the blanks before it.
const Prefix* StripPrefix(std::string_view& text) {
  for (const Prefix& prefix : kPrefixes) {
    if (text.ends_with(prefix.spelling)) {
      text = TrimmedEnd(text.substr(0, text.size() - prefix.spelling.size()));
      return &prefix;
    }
  }
  return nullptr;
}

// The exponent of a number text, saturated where it says "infinite" or
// "zero" just as well.
long long ExponentOf(std::string_view exponentText) {
  constexpr long long kBound = 100000;
  if (const auto exponent = ScanInt(exponentText)) return *exponent;
  return exponentText.starts_with('-') ? -kBound : kBound;
}

// A number the conversion reads, times 10^shift, rounded once: the shift is
// added to the number's own exponent, so that 4.7 n gives the double of 4700
// pF and not 4.7 times 1000 with its rounding.
std::optional<double> ScaledNumber(std::string_view number, char separator, int shift, bool allowExponent) {
  if (!ScanFloat(number, separator)) return std::nullopt;
  const size_t at = number.find_first_of("eE");
  if (at != std::string_view::npos && !allowExponent) return std::nullopt;
  const long long exponent = at == std::string_view::npos ? 0 : ExponentOf(number.substr(at + 1));
  std::string text(number.substr(0, at));
  text += 'e';
  text += std::to_string(exponent + shift);
  return ScanFloat(text, separator);
}

// "4n7": digits, the prefix in the place of the decimal separator, digits.
std::optional<double> ScanInfixPrefix(std::string_view text, char separator, int boxPower) {
  size_t pos = text.starts_with('+') || text.starts_with('-') ? 1 : 0;
  const size_t firstDigit = pos;
  while (pos < text.size() && IsDigit(text[pos])) ++pos;
  const Prefix* prefix = PrefixAt(text, pos);
  if (prefix == nullptr || pos == firstDigit) return std::nullopt;
  const std::string_view decimals = text.substr(pos + prefix->spelling.size());
  if (decimals.empty() || !std::all_of(decimals.begin(), decimals.end(), IsDigit)) return std::nullopt;
  std::string number(text.substr(0, pos));
  number += separator;
  number += decimals;
  return ScaledNumber(number, separator, prefix->power - boxPower, false);
}

std::optional<double> ScanUnstored(std::string_view text, ValueUnit unit, char separator) {
  text = Trimmed(text);
  const bool hasUnit = StripUnit(text, unit);
  if (const Prefix* prefix = StripPrefix(text)) {
    return ScaledNumber(text, separator, prefix->power - BoxPower(unit), false);
  }
  if (const auto infix = ScanInfixPrefix(text, separator, BoxPower(unit))) return infix;
  if (hasUnit) return ScaledNumber(text, separator, -BoxPower(unit), true);
  return std::nullopt;
}

bool IsStorable(double value) { return std::fabs(value) < Real::kMax; }

// The conversion of a typed text as it always was: a number too large to
// store is no number either.
std::optional<double> ScanStorable(std::string_view text, char separator) {
  const auto value = ScanFloat(text, separator);
  if (!value || !IsStorable(*value)) return std::nullopt;
  return value;
}

}  // namespace

std::optional<ValueUnit> ValueUnitNamed(std::string_view name) {
  if (name == "pF") return ValueUnit::kPicofarad;
  if (name == "uH") return ValueUnit::kMicrohenry;
  if (name == "ohm") return ValueUnit::kOhm;
  if (name == "MHz") return ValueUnit::kMegahertz;
  if (name == "lambda") return ValueUnit::kWavelength;
  if (name.empty()) return ValueUnit::kNone;
  return std::nullopt;
}

std::optional<double> ScanPrefixedValue(std::string_view text, ValueUnit unit, char separator) {
  const auto value = ScanUnstored(text, unit, separator);
  if (!value || !IsStorable(*value)) return std::nullopt;
  return value;
}

std::string PlainValueText(double value, char separator) {
  std::string text = FloatToStr(value);
  std::replace(text.begin(), text.end(), DecimalSeparator, separator);
  return text;
}

std::optional<ValueReading> ReadValueText(const std::string& text, ValueUnit unit, char separator) {
  if (const auto plain = ScanStorable(text, separator)) return ValueReading{*plain, text};
  const auto prefixed = ScanPrefixedValue(text, unit, separator);
  if (!prefixed) return std::nullopt;
  std::string stored = PlainValueText(*prefixed, separator);
  const auto value = ScanStorable(stored, separator);
  if (!value) return std::nullopt;
  return ValueReading{*value, std::move(stored)};
}

TypedValue ReadTypedValue(const std::string& text, ValueUnit unit, char separator) {
  if (auto reading = ReadValueText(text, unit, separator)) return {reading->value, std::move(reading->text)};
  std::string retried = text;
  if (const size_t at = retried.find('.'); at != std::string::npos) retried[at] = ',';
  if (auto reading = ReadValueText(retried, unit, separator))
    return {reading->value, std::move(reading->text)};
  return {std::nullopt, std::move(retried)};
}

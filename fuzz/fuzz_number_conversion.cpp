// Reads arbitrary bytes as number texts with either separator. Only a
// conversion error may escape; an accepted text must follow the number
// grammar, agree with the C library's reading of the same number, and survive
// a round trip through FloatToStr.
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <regex>
#include <string>

#include "Require.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"

namespace {

// Longer texts would make std::regex recurse too deeply.
constexpr size_t kRegexLimit = 200;

// The message the error shows: Exception keeps it as a C string, so it ends at
// the first NUL byte of the text.
std::string Shown(const std::string& message) { return message.substr(0, message.find('\0')); }

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string Trimmed(const std::string& text) {
  size_t first = 0;
  size_t last = text.size();
  while (first < last && IsBlank(text[first])) ++first;
  while (last > first && IsBlank(text[last - 1])) --last;
  return text.substr(first, last - first);
}

bool MatchesFloatGrammar(const std::string& text, char separator) {
  static const std::regex point("[ \\t]*[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?[ \\t]*");
  static const std::regex comma("[ \\t]*[+-]?([0-9]+,?[0-9]*|,[0-9]+)([eE][+-]?[0-9]+)?[ \\t]*");
  return std::regex_match(text, separator == '.' ? point : comma);
}

// The C library's reading of an accepted text (the fuzzer runs in the C
// locale, so strtod takes a point).
double ReferenceFloat(const std::string& text, char separator) {
  std::string copy = Trimmed(text);
  for (char& c : copy) {
    if (c == separator) c = '.';
  }
  return std::strtod(copy.c_str(), nullptr);
}

void CheckRoundTrip(double value, const std::string& text) {
  if (!std::isfinite(value)) return;
  const double back = StrToFloat(FloatToStr(value));
  // 15 digits from the first one keep the value within 5e-15 relative; the
  // subnormals have only an absolute resolution, and just below the double
  // maximum the 15-digit text lies beyond it.
  if (std::isinf(back)) {
    Require(std::fabs(value) > 1.797693134862315e308, "round trip overflowed", text);
    return;
  }
  const double tolerance = std::fabs(value) * 5.5e-15 + 1e-323;
  Require(std::fabs(back - value) <= tolerance, "round trip changed the value", text);
}

void CheckFloat(const std::string& text, char separator) {
  bool accepted = true;
  double value = 0;
  try {
    value = StrToFloat(text);
  } catch (const EConvertError& e) {
    accepted = false;
    Require(e.Message() == Shown("'" + text + "' is not a valid floating point value"), "wrong message",
            text);
  }
  if (text.size() <= kRegexLimit) {
    Require(accepted == MatchesFloatGrammar(text, separator), "grammar disagrees", text);
  }
  if (!accepted) return;
  const double reference = ReferenceFloat(text, separator);
  Require(std::memcmp(&value, &reference, sizeof value) == 0, "value differs from strtod", text);
  CheckRoundTrip(value, text);
}

void CheckInt(const std::string& text) {
  bool accepted = true;
  int value = 0;
  try {
    value = StrToInt(text);
  } catch (const EConvertError& e) {
    accepted = false;
    Require(e.Message() == Shown("'" + text + "' is not a valid integer value"), "wrong message", text);
  }
  if (text.size() <= kRegexLimit) {
    static const std::regex integer("[ \\t]*[+-]?[0-9]+[ \\t]*");
    bool expected = std::regex_match(text, integer);
    if (expected) {
      errno = 0;
      const long long reference = std::strtoll(Trimmed(text).c_str(), nullptr, 10);
      expected = errno == 0 && reference >= INT32_MIN && reference <= INT32_MAX;
      if (accepted) Require(reference == value, "integer differs from strtoll", text);
    }
    Require(accepted == expected, "integer grammar or range disagrees", text);
  }
  if (accepted) Require(StrToInt(IntToStr(value)) == value, "integer round trip", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  DecimalSeparator = (data[0] & 1) ? ',' : '.';
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  CheckFloat(text, DecimalSeparator);
  CheckInt(text);
  return 0;
}

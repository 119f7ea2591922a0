// Formats arbitrary doubles with arbitrary precision, decimals and format, and
// compares the text with a reference built on the C library's exact
// positional expansion, rounded half away from zero digit by digit.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/Format.h"

namespace {

// Enough decimals for the exact expansion of the smallest subnormal.
constexpr int kDecimals = 1080;
// Leading zeros leave room for a carry and for rounding above the first digit.
constexpr int kPad = 24;

// |value| as positional digits; digit k stands for 10^(point - 1 - k).
struct Positional {
  std::string digits;
  int point = 0;

  int PowerOf(size_t k) const { return point - 1 - static_cast<int>(k); }
  // Power of ten of the first nonzero digit, or none.
  bool Leading(int& power) const {
    const size_t k = digits.find_first_not_of('0');
    if (k == std::string::npos) return false;
    power = PowerOf(k);
    return true;
  }
  char At(int power) const {
    const int k = point - 1 - power;
    return k >= 0 && k < static_cast<int>(digits.size()) ? digits[static_cast<size_t>(k)] : '0';
  }
};

Positional Expand(double magnitude) {
  static char buffer[kDecimals + 400];
  std::snprintf(buffer, sizeof buffer, "%.*f", kDecimals, magnitude);
  const std::string text = buffer;
  const size_t dot = text.find('.');
  Positional p;
  p.digits = std::string(kPad, '0') + text.substr(0, dot) + text.substr(dot + 1);
  p.point = kPad + static_cast<int>(dot);
  return p;
}

// Keeps the digits of powers >= q; adds one there if the next digit is 5 or more.
Positional RoundAt(Positional p, int q) {
  const int last = p.point - 1 - q;  // index of the last kept digit
  if (last + 1 >= static_cast<int>(p.digits.size())) return p;
  const bool up = p.digits[static_cast<size_t>(last + 1)] >= '5';
  for (size_t k = static_cast<size_t>(last + 1); k < p.digits.size(); ++k) p.digits[k] = '0';
  for (int k = last; up && k >= 0; --k) {
    char& d = p.digits[static_cast<size_t>(k)];
    if (d == '9') {
      d = '0';
    } else {
      ++d;
      break;
    }
  }
  return p;
}

std::string IntegerPart(const Positional& p) {
  std::string part = p.digits.substr(0, static_cast<size_t>(p.point));
  part.erase(0, std::min(part.find_first_not_of('0'), part.size() - 1));
  return part;
}

std::string FixedLayout(const Positional& p, int decimals) {
  std::string text = IntegerPart(p);
  if (decimals > 0) text += DecimalSeparator + p.digits.substr(static_cast<size_t>(p.point), decimals);
  return text;
}

std::string GeneralLayout(const Positional& p, int precision) {
  int lead = 0;
  if (!p.Leading(lead)) return "0";
  std::string significant;
  for (int power = lead; power > lead - precision; --power) significant += p.At(power);
  significant.erase(significant.find_last_not_of('0') + 1);
  if (lead < precision && lead >= -4) {
    std::string text = IntegerPart(p);
    const int decimals = std::max(0, static_cast<int>(significant.size()) - 1 - lead);
    if (decimals > 0) text += DecimalSeparator + p.digits.substr(static_cast<size_t>(p.point), decimals);
    return text;
  }
  std::string text(1, significant[0]);
  if (significant.size() > 1) text += DecimalSeparator + significant.substr(1);
  return text + "E" + std::to_string(lead);
}

std::string Reference(double value, FloatFormat format, int precision, int decimals) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  precision = std::clamp(precision, 1, 18);
  decimals = std::clamp(decimals, 0, 18);
  const Positional exact = Expand(std::fabs(value));
  int lead = 0;
  const bool nonzero = exact.Leading(lead);
  std::string text;
  int roundedLead = 0;
  bool shown = false;
  if (format == ffFixed) {
    const Positional r = RoundAt(exact, nonzero ? std::max(lead - precision + 1, -decimals) : 0);
    shown = r.Leading(roundedLead);
    if (!shown || roundedLead < precision) text = FixedLayout(r, decimals);
  }
  if (text.empty()) {
    const Positional r = RoundAt(exact, lead - precision + 1);
    shown = r.Leading(roundedLead);
    text = GeneralLayout(r, precision);
  }
  return std::signbit(value) && shown ? "-" + text : text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 11) return 0;
  double value;
  std::memcpy(&value, data, sizeof value);
  const int precision = static_cast<int8_t>(data[8]);
  const int decimals = static_cast<int8_t>(data[9]);
  const FloatFormat format = (data[10] & 1) ? ffFixed : ffGeneral;
  DecimalSeparator = (data[10] & 2) ? ',' : '.';
  const std::string text = FloatToStrF(value, format, precision, decimals);
  const std::string expected = Reference(value, format, precision, decimals);
  if (text != expected || text.size() > 40) {
    std::fprintf(stderr, "%.17g format %d P %d D %d: got '%s', reference '%s'\n", value,
                 static_cast<int>(format), precision, decimals, text.c_str(), expected.c_str());
    std::abort();
  }
  return 0;
}

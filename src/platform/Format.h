#pragma once
#include <string>

// Number texts, with the system decimal separator. Strings in the core are
// Latin-1 byte strings, as the files store them.

enum class FloatFormat { ffGeneral, ffFixed };
constexpr FloatFormat ffGeneral = FloatFormat::ffGeneral;
constexpr FloatFormat ffFixed = FloatFormat::ffFixed;

// The decimal separator used for every number shown and read. Read once at
// start-up from the system locale; '.' until then.
extern char DecimalSeparator;

// value rounded to Precision significant digits (and, fixed, to at most Digits
// decimals); fixed: integer digits, separator and exactly Digits decimals, or
// the general format when the integer part has more than Precision digits;
// general: plain or scientific notation without trailing zeros.
std::string FloatToStrF(double value, FloatFormat format, int precision, int digits);

// The general format with 15 significant digits.
std::string FloatToStr(double value);

std::string IntToStr(long long value);

// Locale-aware conversions. Blanks around, an optional sign, digits with at
// most one decimal separator, an optional exponent. Anything else raises
// EConvertError with the platform's text.
double StrToFloat(const std::string& text);
int StrToInt(const std::string& text);

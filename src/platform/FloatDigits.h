#pragma once
#include <string>

// The magnitude of a finite number as decimal digits: d1.d2d3... times
// 10^exponent. Zero has no digits.
struct DecimalDigits {
  std::string digits;  // significant digits, no leading or trailing zeros
  int exponent = 0;    // power of ten of the first digit
};

// The exact decimal expansion of |value|; no digits unless value is finite.
DecimalDigits ExactDigits(double value);

// Rounds to the nearest multiple of 10^lowestPower; an exact tie rounds away
// from zero, as the old platform's decimal conversion did.
DecimalDigits RoundAt(const DecimalDigits& number, int lowestPower);

// The digit of the given power of ten ('0' outside the significant digits).
char DigitAt(const DecimalDigits& number, int power);

#pragma once
#include <optional>
#include <string_view>

// Reads a whole text as a real: blanks (spaces, tabs) around, an optional
// sign, digits with at most one separator and at least one digit, an optional
// exponent (E or e, optional sign, digits). Magnitudes beyond the double range
// give an infinity, those below it zero. No value if the text is not a number.
std::optional<double> ScanFloat(std::string_view text, char separator);

// Reads a whole text as a 32-bit integer: blanks around, an optional sign,
// digits. No value if the text is not a number or lies outside the range.
std::optional<int> ScanInt(std::string_view text);

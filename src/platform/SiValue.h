#pragma once
#include <optional>
#include <string>
#include <string_view>

// Values typed with an SI prefix and, optionally, the unit: "10n" in a box
// whose unit is pF means 10 nF, "4n7" means 4.7 n, "2k2" in ohm 2200, "100MHz"
// in MHz 100. The prefix replaces the box's own: p n u µ m k M G (m is milli,
// M mega; case matters). The unit after it is matched without regard to case:
// F, H, Hz, ohm (also Ω), lambda. Texts are core strings: µ arrives as the
// Latin-1 byte 0xB5, or as UTF-8 (the micro sign or the Greek mu); Ω only as
// UTF-8 (the ohm sign or the Greek capital omega), since Latin-1 has none.

// The unit of an input box. Wavelengths and None take a prefix but scale by
// it alone.
enum class ValueUnit { kPicofarad, kMicrohenry, kOhm, kMegahertz, kWavelength, kNone };

// The unit of a box as the kind table names it ("pF", "uH", "ohm", "lambda",
// and "MHz"); the empty name is kNone. Nothing for another name.
std::optional<ValueUnit> ValueUnitNamed(std::string_view name);

// The prefix rule alone. Grammar, blanks (spaces, tabs) allowed around:
//   number [blanks] prefix [blanks] [unit]   "10n", "10 nF", "1.5uH", "-10p"
//   digits prefix digits [blanks] [unit]     "4n7", "2k2", "4n7F"
//   number [blanks] unit                     "50 ohm", "1e6 Hz"
// number: an optional sign, digits with at most one separator; an exponent
// only where no prefix is given ("1e3k" is refused). Returns the value in the
// box's unit, or nothing for a text of another form (a bare number included)
// and for a value too large to store.
std::optional<double> ScanPrefixedValue(std::string_view text, ValueUnit unit, char separator);

// The text a value is stored as: the program's general format (FloatToStr)
// with the given decimal separator.
std::string PlainValueText(double value, char separator);

// One text read as the program reads a value: a number as before, else a
// prefixed value, which is stored as its plain number. The value is the one
// the stored text holds, so that a file keeps what the design shows.
struct ValueReading {
  double value;
  std::string text;  // what to store: the text itself, or the plain number
};
std::optional<ValueReading> ReadValueText(const std::string& text, ValueUnit unit, char separator);

// ReadValueText with the decimal-point retry of typed entry: if the text is
// neither a number nor a prefixed value, its first '.' becomes ',' and it is
// read once more. A text refused both times has no value and is stored with
// its '.' turned, as before.
struct TypedValue {
  std::optional<double> value;
  std::string text;
};
TypedValue ReadTypedValue(const std::string& text, ValueUnit unit, char separator);

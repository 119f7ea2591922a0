// Values typed with SI prefixes: the prefix rule, the stored text and the
// decimal-point retry around them.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/SiValue.h"
#include "support/SeparatorScope.h"

namespace {

constexpr ValueUnit pF = ValueUnit::kPicofarad;
constexpr ValueUnit uH = ValueUnit::kMicrohenry;
constexpr ValueUnit ohm = ValueUnit::kOhm;
constexpr ValueUnit MHz = ValueUnit::kMegahertz;
constexpr ValueUnit lambda = ValueUnit::kWavelength;
constexpr ValueUnit none = ValueUnit::kNone;

const char* const kLatin1Micro = "\xB5";
const char* const kUtf8Micro = "\xC2\xB5";
const char* const kUtf8GreekMu = "\xCE\xBC";
const char* const kUtf8Omega = "\xCE\xA9";
const char* const kUtf8OhmSign = "\xE2\x84\xA6";

struct Reading {
  std::string text;
  ValueUnit unit;
  char separator;
  std::optional<double> value;  // nothing: refused
  std::string stored;           // the text kept afterwards
};

void ExpectReadings(const std::vector<Reading>& readings) {
  for (const Reading& r : readings) {
    const TypedValue typed = ReadTypedValue(r.text, r.unit, r.separator);
    EXPECT_EQ(typed.value, r.value) << '"' << r.text << "\" with '" << r.separator << "'";
    EXPECT_EQ(typed.text, r.stored) << '"' << r.text << "\" with '" << r.separator << "'";
  }
}

TEST(SiValue, ReadsPrefixesInEveryUnit) {
  ExpectReadings({
      {"10n", pF, '.', 10000, "10000"},
      {"4n7", pF, '.', 4700, "4700"},
      {"10nF", pF, '.', 10000, "10000"},
      {"10 nF", pF, '.', 10000, "10000"},
      {"10 n F", pF, '.', 10000, "10000"},
      {" 10n\t", pF, '.', 10000, "10000"},
      {"10nf", pF, '.', 10000, "10000"},
      {"25pF", pF, '.', 25, "25"},
      {"0.5m", pF, '.', 5e8, "500000000"},
      {"1.5u", pF, '.', 1.5e6, "1500000"},
      {std::string("2.2") + kLatin1Micro + "F", pF, '.', 2.2e6, "2200000"},
      {std::string("1") + kUtf8Micro, pF, '.', 1e6, "1000000"},
      {std::string("1") + kUtf8GreekMu + "F", pF, '.', 1e6, "1000000"},
      {std::string("4") + kLatin1Micro + "7", pF, '.', 4.7e6, "4700000"},
      {"1G", pF, '.', 1e21, "1E21"},
      {"2F", pF, '.', 2e12, "2000000000000"},
      {"-10p", pF, '.', -10, "-10"},
      {"+10p", pF, '.', 10, "10"},
      {"-4n7", pF, '.', -4700, "-4700"},
      {".5n", pF, '.', 500, "500"},
      {"1.5u", uH, '.', 1.5, "1.5"},
      {"1.5uH", uH, '.', 1.5, "1.5"},
      {"1.5 uh", uH, '.', 1.5, "1.5"},
      {"470nH", uH, '.', 0.47, "0.47"},
      {"2.2n", uH, '.', 0.0022, "0.0022"},
      {"2m2", uH, '.', 2200, "2200"},
      {"1mH", uH, '.', 1000, "1000"},
      {"1H", uH, '.', 1e6, "1000000"},
      {"2k2", ohm, '.', 2200, "2200"},
      {"4k7ohm", ohm, '.', 4700, "4700"},
      {"10 kOhm", ohm, '.', 10000, "10000"},
      {"2k2 OHM", ohm, '.', 2200, "2200"},
      {"1M", ohm, '.', 1e6, "1000000"},
      {"1m", ohm, '.', 0.001, "0.001"},
      {"1M5", ohm, '.', 1.5e6, "1500000"},
      {"50 ohm", ohm, '.', 50, "50"},
      {std::string("50") + kUtf8Omega, ohm, '.', 50, "50"},
      {std::string("1k ") + kUtf8OhmSign, ohm, '.', 1000, "1000"},
      {"1.5G", ohm, '.', 1.5e9, "1500000000"},
      {"100M", MHz, '.', 100, "100"},
      {"100MHz", MHz, '.', 100, "100"},
      {"100 MHZ", MHz, '.', 100, "100"},
      {"100mhz", MHz, '.', 1e-7, "1E-7"},  // m is milli, also before a unit
      {"1.2GHz", MHz, '.', 1200, "1200"},
      {"500k", MHz, '.', 0.5, "0.5"},
      {"7M1", MHz, '.', 7.1, "7.1"},
      {"100 Hz", MHz, '.', 1e-4, "0.0001"},
      {"1e6 Hz", MHz, '.', 1, "1"},  // an exponent where no prefix is given
      {"250m", lambda, '.', 0.25, "0.25"},
      {"250m lambda", lambda, '.', 0.25, "0.25"},
      {"0.25LAMBDA", lambda, '.', 0.25, "0.25"},
      {"2k2", none, '.', 2200, "2200"},
      {"10m", none, '.', 0.01, "0.01"},
  });
}

// A prefixed value is stored as the plain number with the system separator;
// the decimal-point retry turns a typed point into the comma first.
TEST(SiValue, FollowsTheDecimalSeparator) {
  ExpectReadings({
      {"1,5n", pF, ',', 1500, "1500"},
      {"1.5n", pF, ',', 1500, "1500"},
      {"4n7", pF, ',', 4700, "4700"},
      {"14,2M", MHz, ',', 14.2, "14,2"},
      {"14.2MHz", MHz, ',', 14.2, "14,2"},
      {"1.5uH", uH, ',', 1.5, "1,5"},
      {"0,5m", lambda, ',', 5e-4, "0,0005"},
      {"2,2k", ohm, ',', 2200, "2200"},
      {"1.5e6 Hz", MHz, ',', 1.5, "1,5"},
      {"1,5n", pF, '.', std::nullopt, "1,5n"},
  });
}

// What the conversion read before is read as before, text and all.
TEST(SiValue, NumbersReadAsBefore) {
  ExpectReadings({
      {"10", pF, '.', 10, "10"},
      {"1e3", pF, '.', 1000, "1e3"},
      {" 12.5 ", ohm, '.', 12.5, " 12.5 "},
      {"007.50", MHz, '.', 7.5, "007.50"},
      {"-3", none, '.', -3, "-3"},
      {"1,5", uH, ',', 1.5, "1,5"},
      {"1.5", uH, ',', 1.5, "1,5"},
      {"1,5", uH, '.', std::nullopt, "1,5"},
      {"1.2.3", pF, ',', std::nullopt, "1,2.3"},
      {"1e400", pF, '.', std::nullopt, "1e400"},  // too large to store
  });
}

TEST(SiValue, RefusesWhatIsNeither) {
  const std::string texts[] = {"",
                               " ",
                               "M",
                               "k",
                               "n",
                               "nF",
                               "F",
                               "ohm",
                               "-k",
                               "1e3k",
                               "1E3k",
                               "1e3 kHz",
                               "4.7n7",
                               "4n7.5",
                               "4n7n",
                               "4 n7",
                               "4n 7",
                               "4n7 nF",
                               "10nn",
                               "10 x",
                               "10n x",
                               "10K",
                               "10N",
                               "- 10n",
                               "--1k",
                               "1 2k",
                               "0x10k",
                               "infk",
                               "nank",
                               "1,5.5n",
                               "1" + std::string(40, '9') + "G"};
  for (const std::string& text : texts) {
    for (char separator : {'.', ','}) {
      EXPECT_EQ(ReadTypedValue(text, ohm, separator).value, std::nullopt)
          << '"' << text << "\" with '" << separator << "'";
    }
  }
  // A unit of another box.
  const struct {
    const char* text;
    ValueUnit unit;
  } wrongUnits[] = {{"10kF", ohm}, {"10 lambda", ohm}, {"10uF", uH}, {"100MHz", uH},
                    {"10H", pF},   {"10F", none},      {"1ohm", MHz}};
  for (const auto& w : wrongUnits)
    EXPECT_EQ(ReadTypedValue(w.text, w.unit, '.').value, std::nullopt) << w.text;
}

// The rule alone: a bare number is no prefixed value; conversion does that.
TEST(SiValue, ScanRefusesBareNumbers) {
  for (const char* text : {"10", "1e3", "-2.5", " 7 "}) {
    EXPECT_EQ(ScanPrefixedValue(text, ohm, '.'), std::nullopt) << text;
  }
  EXPECT_EQ(ScanPrefixedValue("10 ohm", ohm, '.'), 10);
  EXPECT_EQ(ScanPrefixedValue("1e400 ohm", ohm, '.'), std::nullopt);
  EXPECT_EQ(ScanPrefixedValue("1e-99999999999k", none, '.'), std::nullopt);
  EXPECT_EQ(ScanPrefixedValue("1e-99999999999 Hz", MHz, '.'), 0.0);
}

// The stored text and the value agree: the value is what the text holds.
TEST(SiValue, StoredTextHoldsTheValue) {
  const TypedValue typed = ReadTypedValue("1.23456789012345678n", pF, '.');
  EXPECT_EQ(typed.text, "1234.56789012346");
  EXPECT_EQ(typed.value, 1234.56789012346);
}

TEST(SiValue, PlainTextTakesTheGivenSeparator) {
  for (char global : {'.', ','}) {
    SeparatorScope scope(global);
    EXPECT_EQ(PlainValueText(4700, ','), "4700");
    EXPECT_EQ(PlainValueText(0.0001234, ','), "0,0001234");
    EXPECT_EQ(PlainValueText(1.5e-5, ','), "1,5E-5");
    EXPECT_EQ(PlainValueText(-62.5, '.'), "-62.5");
    EXPECT_EQ(PlainValueText(2.5e15, '.'), "2.5E15");
  }
}

TEST(SiValue, UnitsOfTheBoxes) {
  EXPECT_EQ(ValueUnitNamed("pF"), pF);
  EXPECT_EQ(ValueUnitNamed("uH"), uH);
  EXPECT_EQ(ValueUnitNamed("ohm"), ohm);
  EXPECT_EQ(ValueUnitNamed("MHz"), MHz);
  EXPECT_EQ(ValueUnitNamed("lambda"), lambda);
  EXPECT_EQ(ValueUnitNamed(""), none);
  EXPECT_EQ(ValueUnitNamed("nF"), std::nullopt);
}

}  // namespace

// Text to number: StrToFloat and StrToInt with the decimal separator.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>

#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "platform/Real.h"
#include "support/SeparatorScope.h"

namespace {

const double kInf = std::numeric_limits<double>::infinity();

// The message of the conversion error a text raises, or "" if it converts.
template <typename Convert>
std::string ConvertErrorOf(Convert convert, const std::string& text) {
  try {
    convert(text);
  } catch (const EConvertError& e) {
    return e.Message();
  }
  return "";
}

TEST(StrToFloat, ReadsNumbers) {
  SeparatorScope point('.');
  const struct {
    const char* text;
    double expected;
  } cases[] = {
      {"0", 0.0},
      {"  12.5\t", 12.5},
      {"\t -3 ", -3.0},
      {"+4", 4.0},
      {".5", 0.5},
      {"5.", 5.0},
      {"-.25", -0.25},
      {"1e3", 1000.0},
      {"1E+3", 1000.0},
      {"2.5e-3", 0.0025},
      {"007.50", 7.5},
      {"0.1", 0.1},                              // the nearest double, not a sum of rounded steps
      {"9007199254740993", 9007199254740992.0},  // a tie between doubles goes to even
      {"2.2250738585072014e-308", 2.2250738585072014e-308},
      {"4.9e-324", std::numeric_limits<double>::denorm_min()},
      {"1e400", kInf},
      {"-1e400", -kInf},
      {"1e99999999999999999999", kInf},
      {"1e-400", 0.0},
      {"0e99999999999", 0.0},
      {"0.0000000000000000000000000000000000000000001e43", 1.0},
  };
  for (const auto& c : cases) EXPECT_EQ(StrToFloat(c.text), c.expected) << '"' << c.text << '"';
}

TEST(StrToFloat, KeepsTheSignOfZero) {
  EXPECT_TRUE(std::signbit(StrToFloat("-0")));
  EXPECT_TRUE(std::signbit(StrToFloat("-1e-400")));
  EXPECT_FALSE(std::signbit(StrToFloat("0.0")));
}

TEST(StrToFloat, ReadsLongDigitStrings) {
  SeparatorScope point('.');
  EXPECT_EQ(StrToFloat("1" + std::string(299, '0')), 1E299);
  EXPECT_EQ(StrToFloat("0." + std::string(300, '3')), 1.0 / 3);
  EXPECT_EQ(StrToFloat(std::string(300, '0') + "42"), 42.0);
}

TEST(StrToFloat, RejectsWhatIsNotANumber) {
  SeparatorScope point('.');
  const char* texts[] = {"",    " ",     "\t",  ".",     "-",     "+",    "-.",  "e5",  "1e",
                         "1e+", "1.2.3", "1,5", "1 000", "1e5.5", "0x10", "nan", "inf", "1..",
                         "--1", "+-1",   "1f",  "1\n",   "\n1",   "1e 5", "- 1", "$10"};
  for (const char* text : texts) {
    EXPECT_EQ(ConvertErrorOf(StrToFloat, text),
              std::string("'") + text + "' is not a valid floating point value")
        << '"' << text << '"';
  }
}

TEST(StrToFloat, UsesTheDecimalSeparator) {
  SeparatorScope comma(',');
  EXPECT_EQ(StrToFloat("1,5"), 1.5);
  EXPECT_EQ(StrToFloat(",5"), 0.5);
  EXPECT_EQ(StrToFloat("-1,5e2"), -150.0);
  for (const char* text : {"1.5", ",", "1,5,0"}) {
    EXPECT_EQ(ConvertErrorOf(StrToFloat, text),
              std::string("'") + text + "' is not a valid floating point value");
  }
}

// A huge text converts; storing it is what overflows.
TEST(StrToFloat, HugeValueOverflowsWhenStored) {
  Real stored = 1.0;
  EXPECT_THROW(stored = StrToFloat("1e400"), EOverflow);
  EXPECT_EQ(stored, 1.0);
  stored = StrToFloat("1e-400");
  EXPECT_EQ(stored, 0.0);
}

TEST(StrToInt, ReadsIntegers) {
  const struct {
    const char* text;
    int expected;
  } cases[] = {
      {"0", 0},
      {" 42\t", 42},
      {"+7", 7},
      {"-0", 0},
      {"-2147483648", INT_MIN},
      {"2147483647", INT_MAX},
      {"000000000000000000012", 12},  // leading zeros do not count towards the range
  };
  for (const auto& c : cases) EXPECT_EQ(StrToInt(c.text), c.expected) << '"' << c.text << '"';
}

TEST(StrToInt, RejectsWhatIsNotAnIntegerInRange) {
  const char* texts[] = {"2147483648", "-2147483649", "99999999999999999999",
                         "",           " ",           "-",
                         "+",          "1.0",         "1e3",
                         "0x1F",       "$1F",         "12a",
                         "1 2",        "--1"};
  for (const char* text : texts) {
    EXPECT_EQ(ConvertErrorOf(StrToInt, text), std::string("'") + text + "' is not a valid integer value")
        << '"' << text << '"';
  }
}

}  // namespace

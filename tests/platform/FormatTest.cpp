// Number to text: the fixed and general formats of FloatToStrF and FloatToStr.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/Format.h"
#include "platform/Real.h"
#include "support/SeparatorScope.h"

namespace {

struct FormatCase {
  double value;
  FloatFormat format;
  int precision;
  int digits;
  const char* expected;
};

void ExpectFormats(const FormatCase* first, const FormatCase* last) {
  for (const FormatCase* c = first; c != last; ++c) {
    EXPECT_EQ(FloatToStrF(c->value, c->format, c->precision, c->digits), c->expected)
        << "value " << c->value << (c->format == ffFixed ? " fixed " : " general ") << c->precision << ','
        << c->digits;
  }
}

const double kLargestReal = std::nextafter(Real::kMax, 0.0);

TEST(FloatToStrF, ReadoutExamples) {
  SeparatorScope point('.');
  const FormatCase cases[] = {
      {12.3456, ffFixed, 4, 2, "12.35"},
      {0.0397887, ffFixed, 4, 3, "0.040"},
      {39788735772.97, ffFixed, 4, 0, "3.979E10"},  // too many integer digits: general
      {-62.5, ffGeneral, 4, 2, "-62.5"},
      {125, ffGeneral, 4, 2, "125"},
      {0.0001234, ffGeneral, 4, 2, "0.0001234"},
      {2.5E13, ffGeneral, 4, 2, "2.5E13"},
      {1.5E-5, ffGeneral, 4, 2, "1.5E-5"},
      {50, ffGeneral, 3, 1, "50"},
      {1.0, ffFixed, 3, 1, "1.0"},
      {-2.0, ffFixed, 3, 1, "-2.0"},
  };
  ExpectFormats(std::begin(cases), std::end(cases));
}

TEST(FloatToStrF, ZeroNeverCarriesASign) {
  SeparatorScope point('.');
  const FormatCase cases[] = {
      {0.0, ffFixed, 4, 0, "0"},
      {-0.0, ffFixed, 4, 2, "0.00"},
      {-0.0, ffGeneral, 4, 2, "0"},
      {-0.004, ffFixed, 4, 2, "0.00"},  // rounds to zero at two decimals
      {-1E-20, ffFixed, 4, 3, "0.000"},
      {-0.006, ffFixed, 4, 2, "-0.01"},  // the first digit itself rounds up
      {-4E-300, ffFixed, 18, 18, "0.000000000000000000"},
  };
  ExpectFormats(std::begin(cases), std::end(cases));
}

TEST(FloatToStrF, CarryIntoTheNextPowerOfTen) {
  SeparatorScope point('.');
  const FormatCase cases[] = {
      {9.9996, ffFixed, 4, 2, "10.00"},
      {9.9996, ffGeneral, 4, 2, "10"},
      {99995, ffFixed, 4, 2, "1E5"},  // 100000 has more than 4 integer digits
      {9999.5, ffFixed, 4, 0, "1E4"},
      {999.96, ffFixed, 4, 1, "1000.0"},  // 4 integer digits still fit
      {0.99996, ffGeneral, 4, 0, "1"},
      {0.000099996, ffGeneral, 4, 0, "0.0001"},  // the rounded value decides the notation
      {0.00009999, ffGeneral, 4, 0, "9.999E-5"},
      {-0.0096, ffFixed, 4, 2, "-0.01"},
  };
  ExpectFormats(std::begin(cases), std::end(cases));
}

// Rounding works on the exact binary value: a tie only where the double is one.
TEST(FloatToStrF, RoundsTheExactValueTiesAwayFromZero) {
  SeparatorScope point('.');
  const FormatCase cases[] = {
      {2.5, ffFixed, 3, 0, "3"},
      {-2.5, ffFixed, 3, 0, "-3"},
      {0.125, ffFixed, 4, 2, "0.13"},
      {-0.375, ffGeneral, 2, 0, "-0.38"},
      {12345, ffFixed, 4, 2, "1.235E4"},
      {1234.5, ffFixed, 4, 2, "1235.00"},  // precision limits, the decimals are zeros
      {0.15, ffFixed, 4, 1, "0.1"},        // 0.1499999999999999944...
      {1.005, ffFixed, 4, 2, "1.00"},      // 1.00499999999999989...
      {2.675, ffFixed, 4, 2, "2.67"},
      {0.05, ffFixed, 3, 1, "0.1"},  // 0.05000000000000000277...
      {1.0000000000000002, ffGeneral, 17, 0, "1.0000000000000002"},
      {1.0000000000000002, ffGeneral, 18, 0, "1.00000000000000022"},
      {0.1, ffGeneral, 18, 0, "0.100000000000000006"},
      {123456789012345678.0, ffFixed, 18, 2, "123456789012345680.00"},
  };
  ExpectFormats(std::begin(cases), std::end(cases));
}

TEST(FloatToStrF, ExtremeMagnitudes) {
  SeparatorScope point('.');
  const FormatCase cases[] = {
      {kLargestReal, ffGeneral, 15, 0, "1.70141183460469E38"},
      {-kLargestReal, ffFixed, 4, 2, "-1.701E38"},
      {Real::kMin, ffGeneral, 15, 0, "2.93873587705572E-39"},
      {Real::kMin, ffFixed, 4, 3, "0.000"},
      {std::numeric_limits<double>::max(), ffGeneral, 15, 0, "1.79769313486232E308"},
      {std::numeric_limits<double>::denorm_min(), ffGeneral, 4, 0, "4.941E-324"},
      {1E300, ffFixed, 4, 2, "1E300"},
      {-1E-300, ffGeneral, 3, 0, "-1E-300"},
  };
  ExpectFormats(std::begin(cases), std::end(cases));
}

TEST(FloatToStrF, ClampsPrecisionAndDigits) {
  SeparatorScope point('.');
  const FormatCase cases[] = {
      {123, ffGeneral, 0, 0, "1E2"},
      {-123, ffGeneral, -7, 0, "-1E2"},
      {0.1, ffGeneral, 30, 0, "0.100000000000000006"},
      {12.5, ffFixed, 4, -3, "13"},
      {1, ffFixed, 4, 40, "1.000000000000000000"},
  };
  ExpectFormats(std::begin(cases), std::end(cases));
}

TEST(FloatToStrF, NonFiniteValuesHaveNames) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (FloatFormat format : {ffFixed, ffGeneral}) {
    EXPECT_EQ(FloatToStrF(inf, format, 4, 2), "INF");
    EXPECT_EQ(FloatToStrF(-inf, format, 4, 2), "-INF");
    EXPECT_EQ(FloatToStrF(nan, format, 4, 2), "NAN");
  }
  EXPECT_EQ(FloatToStr(-inf), "-INF");
}

TEST(FloatToStrF, UsesTheDecimalSeparator) {
  SeparatorScope comma(',');
  const FormatCase cases[] = {
      {12.3456, ffFixed, 4, 2, "12,35"},
      {0.0001234, ffGeneral, 4, 2, "0,0001234"},
      {2.5E13, ffGeneral, 4, 2, "2,5E13"},
      {1.5E-5, ffGeneral, 4, 2, "1,5E-5"},
      {7, ffFixed, 4, 0, "7"},  // no separator without decimals
  };
  ExpectFormats(std::begin(cases), std::end(cases));
}

TEST(FloatToStr, GeneralWithFifteenDigits) {
  SeparatorScope point('.');
  const struct {
    double value;
    const char* expected;
  } cases[] = {
      {0.1, "0.1"},
      {1.0 / 3, "0.333333333333333"},
      {2.0 / 3, "0.666666666666667"},
      {-1E-5, "-1E-5"},
      {0.0001, "0.0001"},
      {100, "100"},
      {999999999999999.0, "999999999999999"},
      {1E15, "1E15"},  // 16 integer digits
      {123456789012345678.0, "1.23456789012346E17"},
      {75.000000000000014, "75"},
  };
  for (const auto& c : cases) EXPECT_EQ(FloatToStr(c.value), c.expected) << c.value;
}

// What FloatToStr writes, StrToFloat reads back to the same value within the
// 15 digits shown, whatever the separator.
TEST(FloatToStr, ReadsBackWithinFifteenDigits) {
  const double values[] = {0.1,        1.0 / 3,      3.141592653589793, -2.5E-7,
                           123456.789, kLargestReal, Real::kMin,        1E-300};
  for (char separator : {'.', ','}) {
    SeparatorScope scope(separator);
    for (double value : values) {
      const double back = StrToFloat(FloatToStr(value));
      EXPECT_NEAR(back, value, std::fabs(value) * 1E-14) << FloatToStr(value);
    }
  }
}

}  // namespace

// Standard values: the IEC 60063 tables and the snapping to the nearest one.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "rf/ESeries.h"

namespace {

// The published tables, typed from IEC 60063 as the standard prints them.
const std::vector<std::string> kPublishedE6 = {"1.0", "1.5", "2.2", "3.3", "4.7", "6.8"};
const std::vector<std::string> kPublishedE12 = {"1.0", "1.2", "1.5", "1.8", "2.2", "2.7",
                                                "3.3", "3.9", "4.7", "5.6", "6.8", "8.2"};
const std::vector<std::string> kPublishedE24 = {"1.0", "1.1", "1.2", "1.3", "1.5", "1.6", "1.8", "2.0",
                                                "2.2", "2.4", "2.7", "3.0", "3.3", "3.6", "3.9", "4.3",
                                                "4.7", "5.1", "5.6", "6.2", "6.8", "7.5", "8.2", "9.1"};
const std::vector<std::string> kPublishedE48 = {
    "1.00", "1.05", "1.10", "1.15", "1.21", "1.27", "1.33", "1.40", "1.47", "1.54", "1.62", "1.69",
    "1.78", "1.87", "1.96", "2.05", "2.15", "2.26", "2.37", "2.49", "2.61", "2.74", "2.87", "3.01",
    "3.16", "3.32", "3.48", "3.65", "3.83", "4.02", "4.22", "4.42", "4.64", "4.87", "5.11", "5.36",
    "5.62", "5.90", "6.19", "6.49", "6.81", "7.15", "7.50", "7.87", "8.25", "8.66", "9.09", "9.53"};
const std::vector<std::string> kPublishedE96 = {
    "1.00", "1.02", "1.05", "1.07", "1.10", "1.13", "1.15", "1.18", "1.21", "1.24", "1.27", "1.30",
    "1.33", "1.37", "1.40", "1.43", "1.47", "1.50", "1.54", "1.58", "1.62", "1.65", "1.69", "1.74",
    "1.78", "1.82", "1.87", "1.91", "1.96", "2.00", "2.05", "2.10", "2.15", "2.21", "2.26", "2.32",
    "2.37", "2.43", "2.49", "2.55", "2.61", "2.67", "2.74", "2.80", "2.87", "2.94", "3.01", "3.09",
    "3.16", "3.24", "3.32", "3.40", "3.48", "3.57", "3.65", "3.74", "3.83", "3.92", "4.02", "4.12",
    "4.22", "4.32", "4.42", "4.53", "4.64", "4.75", "4.87", "4.99", "5.11", "5.23", "5.36", "5.49",
    "5.62", "5.76", "5.90", "6.04", "6.19", "6.34", "6.49", "6.65", "6.81", "6.98", "7.15", "7.32",
    "7.50", "7.68", "7.87", "8.06", "8.25", "8.45", "8.66", "8.87", "9.09", "9.31", "9.53", "9.76"};

struct PublishedSeries {
  ESeries series;
  const char* name;
  const std::vector<std::string>& values;
};
const PublishedSeries kAllSeries[] = {{ESeries::kE6, "E6", kPublishedE6},
                                      {ESeries::kE12, "E12", kPublishedE12},
                                      {ESeries::kE24, "E24", kPublishedE24},
                                      {ESeries::kE48, "E48", kPublishedE48},
                                      {ESeries::kE96, "E96", kPublishedE96}};

// The decades a capacitor (pF), an inductor (uH) or a resistor (ohm) uses, and
// the far ends of the range.
const int kDecades[] = {-300, -12, -9, -1, 0, 1, 3, 6, 300};

// The double nearest to a published value times 10^decade.
double InDecade(const std::string& published, int decade) {
  return std::strtod((published + "e" + std::to_string(decade)).c_str(), nullptr);
}

TEST(ESeries, TablesAreThePublishedOnes) {
  for (const auto& s : kAllSeries) {
    const auto decade = ESeriesDecade(s.series);
    ASSERT_EQ(decade.size(), s.values.size()) << s.name;
    const double scale = s.values[0].size() == 3 ? 10.0 : 100.0;
    for (size_t i = 0; i < decade.size(); ++i) {
      EXPECT_EQ(decade[i] / scale, std::strtod(s.values[i].c_str(), nullptr)) << s.name << " " << s.values[i];
    }
  }
}

// Every published value in every decade is its own nearest value, and the
// snapped value is the exact decimal, not a product with rounding errors.
TEST(ESeries, PublishedValuesSnapToThemselves) {
  for (const auto& s : kAllSeries) {
    for (int decade : kDecades) {
      for (const std::string& published : s.values) {
        const double value = InDecade(published, decade);
        EXPECT_EQ(SnapToESeries(value, s.series), value) << s.name << " " << published << "e" << decade;
      }
    }
  }
}

// Just below the geometric mean of two published neighbours the lower one is
// nearer, just above it the upper one; past the last value the next decade's
// first value is the upper neighbour.
TEST(ESeries, SnapsToTheNearerNeighbourOnALogScale) {
  for (const auto& s : kAllSeries) {
    for (int decade : {-12, 0, 5}) {
      for (size_t i = 0; i < s.values.size(); ++i) {
        const double lower = InDecade(s.values[i], decade);
        const double upper =
            i + 1 < s.values.size() ? InDecade(s.values[i + 1], decade) : InDecade("1", decade + 1);
        const double mean = std::sqrt(lower * upper);
        EXPECT_EQ(SnapToESeries(mean * (1 - 1e-9), s.series), lower) << s.name << " " << s.values[i];
        EXPECT_EQ(SnapToESeries(mean * (1 + 1e-9), s.series), upper) << s.name << " " << s.values[i];
      }
    }
  }
}

TEST(ESeries, HandlesDecadeEdges) {
  const struct {
    double value;
    ESeries series;
    double expected;
  } cases[] = {
      {9.95, ESeries::kE12, 10},  // above the mean of 8.2 and 10 (9.055): the next decade
      {9.0, ESeries::kE12, 8.2},
      {9.1, ESeries::kE12, 10},
      {1.0, ESeries::kE12, 1.0},
      {0.995, ESeries::kE12, 1.0},
      {0.9, ESeries::kE12, 0.82},
      {99.5, ESeries::kE24, 100},
      {9.5, ESeries::kE24, 9.1},  // mean of 9.1 and 10 is 9.539
      {9.6, ESeries::kE24, 10},
      {8.2, ESeries::kE6, 6.8},  // mean of 6.8 and 10 is 8.246
      {8.3, ESeries::kE6, 10},
      {9.87, ESeries::kE96, 9.76},  // mean of 9.76 and 10 is 9.879
      {9.89, ESeries::kE96, 10},
      {0.0999, ESeries::kE96, 0.1},
      {9.999999999999998, ESeries::kE48, 10},  // the double just below 10
      {1.0000000000000002, ESeries::kE48, 1.0},
      {31.83, ESeries::kE12, 33},  // the worked example's capacitor in pF
      {0.1194, ESeries::kE12, 0.12},
      {0.1194, ESeries::kE96, 0.118},
      {16834.2, ESeries::kE96, 16900},
  };
  for (const auto& c : cases) EXPECT_EQ(SnapToESeries(c.value, c.series), c.expected) << c.value;
}

TEST(ESeries, RefusesWhatHasNoStandardValue) {
  const double inf = std::numeric_limits<double>::infinity();
  for (double value : {0.0, -0.0, -4.7, -inf, inf, std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_EQ(SnapToESeries(value, ESeries::kE12), std::nullopt) << value;
  }
  // The nearest E12 value to the largest double is 1.8e308, beyond the range.
  EXPECT_EQ(SnapToESeries(std::numeric_limits<double>::max(), ESeries::kE12), std::nullopt);
  EXPECT_EQ(SnapToESeries(1.5e308, ESeries::kE12), 1.5e308);
  EXPECT_EQ(SnapToESeries(std::numeric_limits<double>::min(), ESeries::kE24), 2.2e-308);
}

}  // namespace

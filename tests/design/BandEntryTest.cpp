#include <gtest/gtest.h>

#include "design/BandEntry.h"
#include "design/BandSweep.h"
#include "platform/Format.h"

namespace {

using design::BandTexts;

class BandEntry : public ::testing::Test {
 protected:
  void TearDown() override { DecimalSeparator = '.'; }
};

TEST_F(BandEntry, TakesTheTextsAsEveryInputBoxDoes) {
  const struct {
    char separator;
    BandTexts typed;
    BandTexts stored;
    double start, stop, limit;
  } rows[] = {
      {'.', {"50", "150", "201", "2"}, {"50", "150", "201", "2"}, 50, 150, 2},
      {',', {"7,1", "21,3", "11", "1,5"}, {"7,1", "21,3", "11", "1,5"}, 7.1, 21.3, 1.5},
      // The decimal-point retry turns the point, and the text keeps it turned.
      {',', {"7.1", "21.3", "5001", "1.5"}, {"7,1", "21,3", "5001", "1,5"}, 7.1, 21.3, 1.5},
      // An SI prefix replaces the box's MHz; the stored text is the plain number.
      {'.', {"500k", "1.5G", "201", "3"}, {"0.5", "1500", "201", "3"}, 0.5, 1500, 3},
      {'.', {"0", " 30 ", "201", "2"}, {"0", " 30 ", "201", "2"}, 0, 30, 2},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.typed.start + " " + r.typed.stop);
    DecimalSeparator = r.separator;
    const design::BandReading reading = design::ReadBand(r.typed);
    ASSERT_TRUE(reading.setting);
    EXPECT_FALSE(reading.notice);
    EXPECT_EQ(reading.setting->texts, r.stored);
    EXPECT_DOUBLE_EQ(reading.setting->band.startMHz, r.start);
    EXPECT_DOUBLE_EQ(reading.setting->band.stopMHz, r.stop);
    EXPECT_EQ(reading.setting->band.points, std::stoi(r.typed.points));
    EXPECT_DOUBLE_EQ(reading.setting->swrLimit, r.limit);
  }
}

TEST_F(BandEntry, RefusesWhatIsNoBandWithItsMessage) {
  const char* frequency = "Dit is geen goede waarde voor de frequentie";
  const char* order = "De startfrequentie moet lager zijn dan de stopfrequentie";
  const char* points = "Het aantal punten moet een geheel getal van 11 tot en met 5001 zijn";
  const char* limit = "Dit is geen goede waarde voor de SWR-grens; die moet groter dan 1 zijn";
  const struct {
    BandTexts typed;
    const char* message;
  } rows[] = {
      {{"abc", "150", "201", "2"}, frequency}, {{"50", "", "201", "2"}, frequency},
      {{"-5", "150", "201", "2"}, frequency},  {{"1e39", "1e40", "201", "2"}, frequency},
      {{"150", "50", "201", "2"}, order},      {{"50", "50", "201", "2"}, order},
      {{"50", "150", "10", "2"}, points},      {{"50", "150", "5002", "2"}, points},
      {{"50", "150", "2.5", "2"}, points},     {{"50", "150", "201", "1"}, limit},
      {{"50", "150", "201", "x"}, limit},      {{"50", "150", "201", "-3"}, limit},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.typed.start + ";" + r.typed.stop + ";" + r.typed.points + ";" + r.typed.limit);
    const design::BandReading reading = design::ReadBand(r.typed);
    EXPECT_FALSE(reading.setting);
    ASSERT_TRUE(reading.notice);
    EXPECT_EQ(reading.notice->text, r.message);
  }
}

TEST_F(BandEntry, EnteringABandSetsItOrKeepsTheDesign) {
  Design d = ResetDesign(Design{});
  const Edit set = design::EnterBand(d, {"144", "146", "101", "1.5"});
  ASSERT_TRUE(set.design.band);
  EXPECT_TRUE(set.notices.empty());
  EXPECT_EQ(set.design.band->band.points, 101);
  const Edit refused = design::EnterBand(set.design, {"146", "144", "101", "1.5"});
  ASSERT_EQ(refused.notices.size(), 1u);
  ASSERT_TRUE(refused.design.band);
  EXPECT_EQ(refused.design.band->texts.start, "144");
}

TEST_F(BandEntry, DefaultIsHalfToOneAndAHalfTimesTheAnalysisFrequency) {
  EXPECT_EQ(design::DefaultBandTexts(100), (BandTexts{"50", "150", "201", "2"}));
  DecimalSeparator = ',';
  EXPECT_EQ(design::DefaultBandTexts(14.2), (BandTexts{"7,1", "21,3", "201", "2"}));
  Design d = ResetDesign(Design{});
  d.freqMHz = 14.2;
  const Band band = design::BandOrDefault(d);
  EXPECT_DOUBLE_EQ(band.startMHz, 7.1);
  EXPECT_DOUBLE_EQ(band.stopMHz, 14.2 * 1.5);
  EXPECT_EQ(band.points, 201);
}

}  // namespace

// The window's texts in another interface language: the presenter shows the
// design, the readouts and the chart again in it as they stand, and the
// texts it builds later come in that language; the rules that look at a row
// look at its state, not its words.
#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <map>
#include <string>

#include "platform/Translation.h"
#include "presenter/FakeTranslation.h"
#include "presenter/PresenterFixture.h"

namespace {

const std::map<std::string, std::string> kEnglish = {
    {"geen", "none"},
    {"Serie spoel", "Series inductor"},
    {"Parallel condensator", "Parallel capacitor"},
    {"%1 ohm lijn.  Lengte %2 lambda", "%1 ohm line.  Length %2 lambda"},
    {" Nog niet berekend", " Not yet calculated"},
    {"Kan niet berekend worden", "Cannot be calculated"},
    {"oneindig", "infinite"},
    {"%1  hoek: %2 graden", "%1  angle: %2 degrees"},
    {"Inductief", "Inductive"},
    {"Capacitief", "Capacitive"},
    {"Geef (nieuwe) waarde", "Enter (new) value"},
    {"Dit is geen juiste waarde voor dit element", "This is not a valid value for this element"},
};

class Language : public PresenterTest {
 protected:
  void TearDown() override {
    SetTranslator(nullptr);
    PresenterTest::TearDown();
  }
  // Kind steps with the left button, then the answers typed after Enter.
  void TypeElement(int position, int clicks, std::deque<std::string> answers) {
    for (int i = 0; i < clicks; ++i) m.MouseDown(BoxOfPosition(position), MouseButton::mbLeft);
    view.answers = std::move(answers);
    m.EditKeyPress(RowField(position), '\r');
  }
  std::array<std::string, kFieldCount> Fields() const {
    std::array<std::string, kFieldCount> texts;
    for (int f = 0; f < kFieldCount; ++f) texts[static_cast<std::size_t>(f)] = Text(static_cast<Field>(f));
    return texts;
  }
  // Every text the chart's last drawing wrote.
  std::vector<std::string> ChartWords() const {
    std::vector<std::string> words;
    for (const Call& c : view.chart.calls)
      if (c.op == Op::TextOut) words.push_back(c.text);
    return words;
  }
  static bool Holds(const std::vector<std::string>& words, const std::string& word) {
    return std::find(words.begin(), words.end(), word) != words.end();
  }
};

// A series inductor entered, a line entered, a kind chosen but not yet
// given a value, and the mouse on the chart: each text as it stands in the
// new language, nothing evaluated anew, and exactly the Dutch texts again on
// the way back.
TEST_F(Language, TextsAsTheyStandShowAgainInTheNewLanguage) {
  view.answers = {"25", "-50"};
  m.EnterElementValue(Box::ZlBox);
  TypeElement(1, 4, {"0.1194"});
  TypeElement(2, 3, {"0.1", "50"});
  m.MouseDown(Box::PaintBox3, MouseButton::mbLeft);
  m.MouseDown(Box::PaintBox3, MouseButton::mbLeft);
  MoveTo(PixelOf(50, 50));
  const auto dutch = Fields();
  ASSERT_EQ(dutch[static_cast<std::size_t>(Field::Edit5)], "Kan niet berekend worden");
  ASSERT_EQ(dutch[static_cast<std::size_t>(Field::Edit3)], " Parallel condensator");

  TranslateWith(kEnglish);
  view.chart.Clear();
  m.ShowInInterfaceLanguage();
  EXPECT_EQ(Text(Field::Edit1), " Series inductor 0.1194 uH");
  EXPECT_EQ(Text(Field::Edit2), "50 ohm line.  Length 0.1 lambda");
  EXPECT_EQ(Text(Field::Edit3), " Parallel capacitor");
  EXPECT_EQ(Text(Field::Edit4), dutch[static_cast<std::size_t>(Field::Edit4)]);
  EXPECT_EQ(Text(Field::Edit5), "Cannot be calculated");
  EXPECT_EQ(Text(Field::Edit6), "Cannot be calculated");
  EXPECT_EQ(Text(Field::SWRedit), dutch[static_cast<std::size_t>(Field::SWRedit)]);
  EXPECT_EQ(Text(Field::MuisPosEdit), dutch[static_cast<std::size_t>(Field::MuisPosEdit)]);
  EXPECT_EQ(Text(Field::RhoEdit), "0.45  angle: 63 degrees");
  const std::vector<std::string> words = ChartWords();
  EXPECT_TRUE(Holds(words, "Inductive"));
  EXPECT_TRUE(Holds(words, "Capacitive"));
  EXPECT_FALSE(Holds(words, "Inductief"));
  EXPECT_FALSE(MarkersDrawn().empty()) << "the overlay stands on the new grid";

  SetTranslator(nullptr);
  m.ShowInInterfaceLanguage();
  EXPECT_EQ(Fields(), dutch);
}

// The texts built after the change come in the new language too, and the
// rule "a row that shows only its kind's name has no value yet" holds in it.
TEST_F(Language, TextsBuiltLaterComeInTheNewLanguage) {
  TranslateWith(kEnglish);
  view.answers = {"50", "0"};
  m.EnterElementValue(Box::ZlBox);
  m.MouseDown(Box::PaintBox1, MouseButton::mbLeft);
  Evaluate();
  EXPECT_EQ(Text(Field::Edit5), "Cannot be calculated");
  EXPECT_EQ(Text(Field::Edit6), "Cannot be calculated");

  view.prompts.clear();
  view.answers = {"abc"};
  m.EditKeyPress(Field::Edit1, '\r');
  ASSERT_EQ(view.prompts.size(), 1u);
  EXPECT_EQ(view.prompts[0].prompt, "Enter (new) value");
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"This is not a valid value for this element"});
}

}  // namespace

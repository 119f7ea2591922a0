// The core's side of the translation: the places of a message filled, the
// UTF-8 of a source as a core string, and the translator the window installs.
#include <gtest/gtest.h>

#include <string>

#include "platform/Translation.h"

namespace {

TEST(FillPlaces, PutsEachValueInItsPlaceOnce) {
  const struct {
    const char* pattern;
    std::initializer_list<std::string> values;
    const char* expected;
  } cases[] = {
      {"Regel %1 van het meetbestand: %2.", {"12", "te lang"}, "Regel 12 van het meetbestand: te lang."},
      // Word order may differ in a translation: the places say which value goes where.
      {"%2 before %1", {"a", "b"}, "b before a"},
      {"%1 and %1", {"x"}, "x and x"},
      // A value holding a place is not filled again.
      {"%1 / %2", {"%2", "y"}, "%2 / y"},
      {"100 % and %3", {"a"}, "100 % and %3"},
      {"ends with %", {"a"}, "ends with %"},
      {"%10", {"a"}, "a0"},
  };
  for (const auto& c : cases) EXPECT_EQ(FillPlaces(c.pattern, c.values), c.expected) << c.pattern;
}

TEST(Latin1FromUtf8, DecodesWhatIsUtf8AndKeepsWhatIsNot) {
  const struct {
    std::string text;
    std::string expected;
  } cases[] = {
      {"reflectieco\xC3\xAB"
       "ffici\xC3\xAB"
       "nt",
       "reflectieco\xEB"
       "ffici\xEBnt"},
      {"plain", "plain"},
      {"\xE2\x84\xA6 ohm", "? ohm"},  // beyond Latin-1
      {"caf\xE9", "caf\xE9"},         // Latin-1 already: no UTF-8
      {"cut \xC3", "cut \xC3"},       // a sequence cut short
      {"\xF0\x9F\x93\xA1 antenna", "? antenna"},
  };
  for (const auto& c : cases) EXPECT_EQ(Latin1FromUtf8(c.text), c.expected) << c.text;
}

std::string English(const char* context, const char* source) {
  return std::string(context) == "Vorlek" && std::string(source) == "Inductief" ? "Inductive" : source;
}

TEST(Translated, AsksTheTranslatorWhileOneIsInstalled) {
  EXPECT_EQ(Translated("Vorlek", "Inductief"), "Inductief");
  SetTranslator(&English);
  EXPECT_EQ(Translated("Vorlek", "Inductief"), "Inductive");
  EXPECT_EQ(Translated("Vorlek", std::string("Capacitief")), "Capacitief");
  SetTranslator(nullptr);
  EXPECT_EQ(Translated("Vorlek", "Inductief"), "Inductief");
  // Without a translator a source is the core string of its UTF-8.
  EXPECT_EQ(Translated("Vorlek",
                       "re\xC3\xAB"
                       "le"),
            "re\xEBle");
}

}  // namespace

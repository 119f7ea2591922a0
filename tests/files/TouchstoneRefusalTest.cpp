#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "files/Touchstone.h"

namespace {

using namespace std::string_literals;

// A file the reader must refuse, the line it must name and a part of the why.
struct Refused {
  const char* name;
  std::string text;
  int portsFromName;
  int line;
  std::string reason;
};

const std::string kOneport = "# MHz S RI R 50\n";
const std::string kTwoPoints = "100 0.5 0.1\n150 0.4 0.2\n";
const std::string kVersion2 = "[Version] 2.0\n# MHz S RI R 50\n";
const std::string kNetwork2 = "[Number of Frequencies] 2\n[Network Data]\n" + kTwoPoints + "[End]\n";

const Refused kRefused[] = {
    // The option line.
    {"unknown option", "# MHz S RI Q 50\n" + kTwoPoints, 1, 1, "\"Q\" hoort niet in de optieregel"},
    {"R without a value", "! c\n# MHz S RI R\n" + kTwoPoints, 1, 2,
     "na R ontbreekt de referentie-impedantie"},
    {"R not a number", "# MHz S RI R abc\n" + kTwoPoints, 1, 1, "\"abc\" is geen getal"},
    {"complex R", "# MHz S RI R 50+j10\n" + kTwoPoints, 1, 1, "50+j10 is complex"},
    {"complex R in brackets", "# GHz S RI R (50+50j)\n" + kTwoPoints, 1, 1, "is complex"},
    {"R with a decimal comma", "# MHz S RI R 1,5\n" + kTwoPoints, 1, 1, "\"1,5\" is geen getal"},
    {"two numbers after R", "# MHz S RI R 50 10\n" + kTwoPoints, 2, 1, "na R hoort een enkele"},
    {"R zero", "# MHz S RI R 0\n" + kTwoPoints, 1, 1, "0 is niet groter dan 0 ohm"},
    {"R negative", "# MHz S RI R -50\n" + kTwoPoints, 1, 1, "-50 is niet groter dan 0 ohm"},
    {"a unit twice", "# MHz S RI GHz R 50\n" + kTwoPoints, 1, 1, "twee keer een frequentie-eenheid"},
    {"a format twice", "# MHz S RI MA R 50\n" + kTwoPoints, 1, 1, "twee keer een notatie"},
    {"G parameters", "# MHz G RI R 50\n" + kTwoPoints, 2, 1, "G-parameters kan Vorlek niet"},
    {"H parameters", "# MHz h RI R 50\n" + kTwoPoints, 2, 1, "H-parameters kan Vorlek niet"},
    {"option line after the data", "100 0.5 0.1\n# MHz S RI R 50\n150 0.4 0.2\n", 1, 2,
     "de optieregel hoort voor de meetwaarden"},
    // Numbers.
    {"a value that is no number", kOneport + "100 0.5 0.1\n150 0.4 abc\n", 1, 3, "\"abc\" is geen getal"},
    {"a decimal comma", kOneport + "100 0,5 0.1\n150 0.4 0.2\n", 1, 2, "\"0,5\" is geen getal"},
    {"a frequency that is no number", kOneport + "100 0.5 0.1\n1O0 0.4 0.2\n", 1, 3, "\"1O0\" is geen getal"},
    {"a number beyond double", kOneport + "100 1e999 0.1\n150 0.4 0.2\n", 1, 2, "1e999 is te groot"},
    {"decibels beyond double", "# MHz S DB R 50\n100 7000 0\n150 -3 20\n", 1, 2, "7000 is te groot"},
    {"Z giving no finite reflection", "# MHz Z RI R 50\n100 -1 0\n150 1 0\n", 1, 2, "geen eindige reflectie"},
    // Frequencies.
    {"a repeated frequency", kOneport + "100 0.5 0.1\n150 0.4 0.2\n150 0.3 0.3\n", 1, 4,
     "de frequentie 150 is niet hoger dan de vorige"},
    {"a falling frequency", kOneport + "100 0.5 0.1\n150 0.4 0.2\n\n120 0.3 0.3\n", 1, 5,
     "de frequentie 120 is niet hoger"},
    {"a negative frequency", kOneport + "-100 0.5 0.1\n150 0.4 0.2\n", 1, 2,
     "de frequentie -100 is negatief"},
    // A frequency that is not a normal double: one part in 10^9 below it would
    // still be the same frequency, so "outside the measured range" could not be told.
    {"a subnormal frequency", "# Hz S RI R 50\n1e-310 0.5 0.1\n150 0.4 0.2\n", 1, 2,
     "de frequentie 1e-310 is te klein om mee te rekenen"},
    {"a frequency that underflows with its unit", "# GHz S DB R 50\n8E-331 2 0\n10E-64 4E-31 3\n", 1, 2,
     "de frequentie 8E-331 is te klein"},
    {"a frequency below the range of double", "# Hz S RI R 50\n0 0.5 0.1\n1e-400 0.4 0.2\n", 1, 3,
     "de frequentie 1e-400 is te klein"},
    {"one frequency", kOneport + "100 0.5 0.1\n! end\n", 1, 2,
     "bevat 1 frequentie, er zijn er minstens 2 nodig"},
    {"no frequencies", kOneport + "! nothing measured\n", 1, 2, "bevat 0 frequenties"},
    {"an empty file", "", 1, 1, "bevat 0 frequenties"},
    // The count of numbers.
    {"too many numbers on a line", kOneport + "100 0.5 0.1\n150 0.4 0.2 0.3\n", 1, 3,
     "meer getallen dan er bij een frequentie horen (3)"},
    {"the last frequency incomplete", kOneport + kTwoPoints + "200 0.1\n", 1, 4,
     "onvolledig: 2 van de 3 getallen"},
    {"a short two-port line shifts the count", kOneport + "100 1 2 3 4 5 6\n150 1 2 3 4 5 6 7 8\n", 2, 3,
     "meer getallen dan er bij een frequentie horen (9)"},
    {"a noise line of four numbers", kOneport + "100 0 0 1 0 1 0 0 0\n150 0 0 1 0 1 0 0 0\n90 1 2 3\n", 2, 4,
     "de frequentie 90 is niet hoger"},
    {"noise data cut short", kOneport + "100 0 0 1 0 1 0 0 0\n150 0 0 1 0 1 0 0 0\n90 1 2 3 4\n120 1 2 3\n",
     2, 5, "ruisgegevens hoort 5 getallen te hebben, deze heeft er 4"},
    {"noise data that is no number", kOneport + "100 0 0 1 0 1 0 0 0\n150 0 0 1 0 1 0 0 0\n90 1 2 3 x\n", 2,
     4, "\"x\" is geen getal"},
    // Ports.
    {"three ports", kOneport + kTwoPoints, 3, 2, "een meting met 3 poorten kan Vorlek niet"},
    {"ports not in the name", kOneport + kTwoPoints, 0, 2, "uit de naam van het bestand blijkt niet"},
    {"four ports in version 2", kVersion2 + "[Number of Ports] 4\n" + kNetwork2, 1, 3, "met 4 poorten"},
    {"no ports in version 2", kVersion2 + "[Number of Ports] 0\n" + kNetwork2, 1, 3,
     "\"0\" is geen geldige waarde voor [Number of Ports]"},
    // Version 2 keywords.
    {"[Reference] complex", kVersion2 + "[Number of Ports] 1\n[Reference] 50 10\n" + kNetwork2, 1, 4,
     "50 10 is complex"},
    {"[Reference] zero", kVersion2 + "[Number of Ports] 1\n[Reference] 0\n" + kNetwork2, 1, 4,
     "0 is niet groter dan 0 ohm"},
    {"[Reference] too many", kVersion2 + "[Number of Ports] 1\n[Reference] 50 75 100\n" + kNetwork2, 1, 4,
     "er horen hier 1 referentie-impedantie (een per poort), gevonden: 3"},
    {"[Reference] too few", kVersion2 + "[Number of Ports] 2\n[Reference] 50\n" + kNetwork2, 1, 4,
     "er horen hier 2 referentie-impedanties (een per poort), gevonden: 1"},
    {"[Reference] before [Number of Ports]", kVersion2 + "[Reference] 50\n[Number of Ports] 1\n" + kNetwork2,
     1, 3, "[Reference] hoort na [Number of Ports]"},
    {"fewer frequencies than declared",
     kVersion2 + "[Number of Ports] 1\n[Number of Frequencies] 3\n[Network Data]\n" + kTwoPoints + "[End]\n",
     1, 8, "[Number of Frequencies] noemt 3 frequenties, er staan er 2"},
    {"more frequencies than declared",
     kVersion2 + "[Number of Ports] 1\n[Number of Frequencies] 1\n[Network Data]\n" + kTwoPoints + "[End]\n",
     1, 7, "noemt 1 frequentie, er staan er meer"},
    {"no [Number of Frequencies]", kVersion2 + "[Number of Ports] 1\n[Network Data]\n" + kTwoPoints, 1, 4,
     "[Number of Frequencies] ontbreekt"},
    {"no [Network Data]", kVersion2 + "[Number of Ports] 1\n[Number of Frequencies] 2\n", 1, 4,
     "[Network Data] ontbreekt"},
    {"numbers before [Network Data]", kVersion2 + "[Number of Ports] 1\n100 0.5 0.1\n" + kNetwork2, 1, 4,
     "getallen horen pas na [Network Data]"},
    {"a version 2 keyword without [Version]", kOneport + "[Number of Ports] 1\n" + kTwoPoints, 1, 2,
     "[Number of Ports] hoort alleen in een bestand met [Version] 2.0"},
    {"an unknown keyword", kVersion2 + "[Number of Ports] 1\n[Kleur] rood\n" + kNetwork2, 1, 4,
     "het sleutelwoord [Kleur] is onbekend"},
    {"an unknown version", "[Version] 3.0\n" + kOneport + kTwoPoints, 1, 1, "versie 3.0 van Touchstone"},
    {"[Version] not first", kOneport + "[Version] 2.0\n" + kTwoPoints, 1, 2,
     "[Version] hoort voor alle andere"},
    {"a bad [Matrix Format]", kVersion2 + "[Number of Ports] 2\n[Matrix Format] Diagonal\n" + kNetwork2, 1, 4,
     "\"Diagonal\" is geen geldige waarde voor [Matrix Format]"},
    {"a bad [Two-Port Data Order]",
     kVersion2 + "[Number of Ports] 2\n[Two-Port Data Order] 11_22\n" + kNetwork2, 1, 4,
     "\"11_22\" is geen geldige waarde"},
    {"mixed mode", kVersion2 + "[Number of Ports] 2\n[Mixed-Mode Order] D1,2 C1,2\n" + kNetwork2, 1, 4,
     "gemengde modus"},
    {"an unclosed keyword", "[Version 2.0\n" + kOneport + kTwoPoints, 1, 1, "mist de sluitende ]"},
    {"a keyword twice", kVersion2 + "[Number of Ports] 1\n[Number of Ports] 1\n" + kNetwork2, 1, 4,
     "[Number of Ports] staat er al eerder"},
    {"a header keyword inside the data",
     kVersion2 +
         "[Number of Ports] 1\n[Number of Frequencies] 2\n[Network Data]\n100 0.5 0.1\n[Reference] 50\n",
     1, 7, "[Reference] staat hier niet op zijn plaats"},
    {"[End] before the data", kVersion2 + "[Number of Ports] 1\n[End]\n", 1, 4, "[End] staat hier niet"},
    {"a keyword with a stray value",
     kVersion2 + "[Number of Ports] 1\n[Number of Frequencies] 2\n[Network Data] 1\n", 1, 5,
     "\"1\" is geen geldige waarde voor [Network Data]"},
    // Line numbers as an editor counts them, and what the message quotes.
    {"CR LF lines", "! a\r\n# MHz S RI R 50\r\n100 0.5 0.1\r\n150 x 0.2\r\n", 1, 4, "\"x\" is geen getal"},
    {"lone CR lines", "! a\r# MHz S RI R 50\r100 0.5 0.1\r150 x 0.2\r", 1, 4, "\"x\" is geen getal"},
    {"a byte order mark starts no line", "\xEF\xBB\xBF# MHz S RI R 50\n100 0.5 x\n", 1, 2,
     "\"x\" is geen getal"},
    {"a UTF-8 letter quoted in Latin-1", kOneport + "100 0.5 0.1\n150 \xC3\xA9\xC3\xA9n 0.2\n", 1, 3,
     "\"\xE9\xE9n\" is geen getal"},
    {"a Latin-1 letter quoted as it is", kOneport + "100 0.5 0.1\n150 \xE9\xE9n 0.2\n", 1, 3,
     "\"\xE9\xE9n\" is geen getal"},
    {"a control character shown as ?",
     kOneport + "100 0.5 0.1\n150 1\x01"
                "2 0.2\n",
     1, 3, "\"1?2\" is geen getal"},
    {"a long word cut short", kOneport + "100 0.5 " + std::string(5000, '7') + "x\n", 1, 2,
     "\"" + std::string(24, '7') + "...\" is geen getal"},
    {"a NUL byte", kOneport + "100 0.5 0\0\n"s, 1, 2, "\"0?\" is geen getal"},
};

TEST(Touchstone, RefusesWithTheLineAndTheReason) {
  for (const Refused& row : kRefused) {
    SCOPED_TRACE(row.name);
    const TouchstoneResult result = ParseTouchstone(row.text, row.portsFromName);
    const auto* refusal = std::get_if<TouchstoneRefusal>(&result);
    ASSERT_NE(refusal, nullptr);
    EXPECT_EQ(refusal->line, row.line);
    const std::string prefix = "Regel " + std::to_string(row.line) + " van het meetbestand: ";
    EXPECT_EQ(refusal->message.substr(0, prefix.size()), prefix) << refusal->message;
    EXPECT_NE(refusal->message.find(row.reason), std::string::npos) << refusal->message;
    EXPECT_EQ(refusal->message.back(), '.');
  }
}

}  // namespace

// The other side of the rule for tiny frequencies: 0 Hz (however its zero is
// written) and the smallest normal double are frequencies like any other.
TEST(Touchstone, TakesDirectCurrentAndTheSmallestNormalFrequency) {
  for (const char* zero : {"0", "0.000", "0e-999", "-0.0E5"}) {
    SCOPED_TRACE(zero);
    const TouchstoneResult result =
        ParseTouchstone("# Hz S RI R 50\n"s + zero + " 0.5 0.1\n2.2250738585072014e-308 0.4 0.2\n", 1);
    const auto* network = std::get_if<TouchstoneNetwork>(&result);
    ASSERT_NE(network, nullptr) << std::get<TouchstoneRefusal>(result).message;
    EXPECT_EQ(network->frequencyHz, (std::vector<double>{0.0, 2.2250738585072014e-308}));
  }
}

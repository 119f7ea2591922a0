#include "files/TouchstoneMessages.h"

#include "files/FileIO.h"
#include "platform/Format.h"

namespace touchstone_text {

namespace {

// A quoted text shows at most this many characters.
constexpr std::size_t kQuotedLength = 24;

bool IsUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

bool IsControl(unsigned char c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

// A text from the file as the message shows it. The cut is made in the bytes
// first (a token may be the whole file) and never inside a UTF-8 sequence.
std::string Shown(std::string_view token) {
  std::size_t cut = std::min(token.size(), 4 * kQuotedLength);
  for (int back = 0; back < 3 && cut < token.size() && cut > 0 && IsUtf8Continuation(token[cut]); ++back)
    --cut;
  std::string text = TextAsLatin1(std::string(token.substr(0, cut)));
  for (char& c : text)
    if (IsControl(static_cast<unsigned char>(c))) c = '?';
  if (text.size() > kQuotedLength || cut < token.size()) text = text.substr(0, kQuotedLength) + "...";
  return text;
}

// Built piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict, its bug
// 105329) on a short literal plus a temporary string.
std::string Enclosed(char open, std::string_view token, char close) {
  std::string text(1, open);
  text += Shown(token);
  text += close;
  return text;
}

std::string Quoted(std::string_view token) { return Enclosed('"', token, '"'); }

std::string Bracketed(std::string_view keyword) { return Enclosed('[', keyword, ']'); }

std::string Count(long long n, const char* one, const char* many) {
  return IntToStr(n) + " " + (n == 1 ? one : many);
}

}  // namespace

const char* const kFrequencyUnit = "frequentie-eenheid";
const char* const kParameterKind = "soort parameters";
const char* const kNotation = "notatie";
const char* const kReference = "referentie-impedantie";

std::string AtLine(int line, const std::string& reason) {
  return "Regel " + IntToStr(line) + " van het meetbestand: " + reason + ".";
}

std::string NotANumber(std::string_view token) { return Quoted(token) + " is geen getal"; }

std::string NumberTooLarge(std::string_view token) {
  return "het getal " + Shown(token) + " is te groot om mee te rekenen";
}

std::string NoUsableReflection() {
  return "de waarden bij deze frequentie geven geen eindige reflectieco\xEB"
         "ffici\xEBnt";
}

std::string UnknownOption(std::string_view token) {
  return Quoted(token) +
         " hoort niet in de optieregel; die kent Hz, kHz, MHz, GHz, S, Y, Z, MA, DB, RI en R met de "
         "referentie-impedantie";
}

std::string OptionTwice(const char* what) { return std::string("de optieregel noemt twee keer een ") + what; }

std::string UnsupportedParameter(std::string_view token) {
  std::string name = Shown(token);
  for (char& c : name)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return name + "-parameters kan Vorlek niet als belasting gebruiken, alleen S-, Y- en Z-parameters";
}

std::string OptionAfterData() { return "de optieregel hoort voor de meetwaarden te staan"; }

std::string ReferenceMissing() { return "na R ontbreekt de referentie-impedantie"; }

std::string ReferenceComplex(std::string_view token) {
  return "de referentie-impedantie " + Shown(token) +
         " is complex; alleen een re\xEBle weerstand wordt ondersteund";
}

std::string ReferenceNotPositive(std::string_view token) {
  return "de referentie-impedantie " + Shown(token) + " is niet groter dan 0 ohm";
}

std::string ReferenceCount(int expected, int found) {
  return "er horen hier " + Count(expected, "referentie-impedantie", "referentie-impedanties") +
         " (een per poort), gevonden: " + IntToStr(found);
}

std::string OptionReferenceCount(int found) {
  return "na R hoort een enkele referentie-impedantie, gevonden: " + IntToStr(found) +
         " getallen (een complexe referentie of een referentie per poort wordt hier niet ondersteund)";
}

std::string FrequencyNegative(std::string_view token) {
  return "de frequentie " + Shown(token) + " is negatief";
}

std::string FrequencyNotIncreasing(std::string_view token) {
  return "de frequentie " + Shown(token) + " is niet hoger dan de vorige";
}

std::string TooManyNumbers(int perFrequency) {
  return "op deze regel staan meer getallen dan er bij een frequentie horen (" + IntToStr(perFrequency) + ")";
}

std::string IncompleteData(int found, int perFrequency) {
  return "de gegevens van de frequentie op deze regel zijn onvolledig: " + IntToStr(found) + " van de " +
         IntToStr(perFrequency) + " getallen";
}

std::string NoiseLineCount(int found) {
  return "een regel met ruisgegevens hoort 5 getallen te hebben, deze heeft er " + IntToStr(found);
}

std::string TooFewFrequencies(int found) {
  return "het meetbestand bevat " + Count(found, "frequentie", "frequenties") +
         ", er zijn er minstens 2 nodig";
}

std::string TooManyPorts(long long ports) {
  return "een meting met " + Count(ports, "poort", "poorten") +
         " kan Vorlek niet als belasting gebruiken, alleen een met 1 of 2 poorten";
}

std::string PortsUnknown() {
  return "uit de naam van het bestand blijkt niet hoeveel poorten de meting heeft; een bestand zonder "
         "[Version] 2.0 hoort de extensie .s1p of .s2p te hebben";
}

std::string VersionUnknown(std::string_view token) {
  return "versie " + Shown(token) + " van Touchstone wordt niet ondersteund, alleen 1.0, 1.1, 2.0 en 2.1";
}

std::string VersionNotFirst() { return "[Version] hoort voor alle andere gegevens te staan"; }

std::string KeywordUnclosed() { return "het sleutelwoord mist de sluitende ]"; }

std::string UnknownKeyword(std::string_view keyword) {
  return "het sleutelwoord " + Bracketed(keyword) + " is onbekend";
}

std::string KeywordNeedsVersion2(std::string_view keyword) {
  return "het sleutelwoord " + Bracketed(keyword) + " hoort alleen in een bestand met [Version] 2.0 bovenaan";
}

std::string KeywordTwice(std::string_view keyword) { return Bracketed(keyword) + " staat er al eerder"; }

std::string KeywordValue(std::string_view keyword, std::string_view token) {
  return Quoted(token) + " is geen geldige waarde voor " + Bracketed(keyword);
}

std::string KeywordValueMissing(std::string_view keyword) {
  return "bij " + Bracketed(keyword) + " ontbreekt de waarde";
}

std::string KeywordMisplaced(std::string_view keyword) {
  return Bracketed(keyword) + " staat hier niet op zijn plaats";
}

std::string KeywordMissing(std::string_view keyword) { return Bracketed(keyword) + " ontbreekt"; }

std::string ReferenceBeforePorts() { return "[Reference] hoort na [Number of Ports] te staan"; }

std::string MixedModeUnsupported() {
  return "gegevens in gemengde modus ([Mixed-Mode Order]) worden niet ondersteund";
}

std::string NumbersOutsideNetworkData() { return "getallen horen pas na [Network Data]"; }

std::string FrequencyCountMismatch(long long declared, long long found) {
  return "[Number of Frequencies] noemt " + Count(declared, "frequentie", "frequenties") + ", er staan er " +
         (found > declared ? std::string("meer") : IntToStr(found));
}

std::string FileCannotOpen(const std::string& path, const std::string& platformText) {
  return "Het meetbestand " + PathAsText(path) + " kan niet geopend worden (" + platformText + ").";
}

std::string FileCannotRead(const std::string& path, const std::string& platformText) {
  return "Het meetbestand " + PathAsText(path) + " kan niet gelezen worden (" + platformText + ").";
}

std::string FileIsDirectory(const std::string& path) {
  return PathAsText(path) + " is een map, geen meetbestand.";
}

std::string FileIsDevice(const std::string& path) {
  return PathAsText(path) + " is een apparaat, geen meetbestand.";
}

std::string FileIsFifo(const std::string& path) {
  return PathAsText(path) + " is een pijp (FIFO), geen meetbestand.";
}

std::string FileNotRegular(const std::string& path) { return PathAsText(path) + " is geen gewoon bestand."; }

std::string FileTooLarge(const std::string& path) {
  return "Het meetbestand " + PathAsText(path) + " is groter dan 64 MiB.";
}

}  // namespace touchstone_text

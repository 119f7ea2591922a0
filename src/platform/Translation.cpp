#include "platform/Translation.h"

#include <vector>

namespace {

Translator theTranslator = nullptr;

}  // namespace

void SetTranslator(Translator translator) { theTranslator = translator; }

std::string Translated(const char* context, const char* source) {
  if (theTranslator != nullptr) return theTranslator(context, source);
  return Latin1FromUtf8(source);
}

std::string Translated(const char* context, const std::string& source) {
  return Translated(context, source.c_str());
}

std::string FillPlaces(const std::string& pattern, std::initializer_list<std::string> values) {
  return FillPlaces(pattern, std::vector<std::string>(values));
}

std::string FillPlaces(const std::string& pattern, const std::vector<std::string>& byNumber) {
  std::string text;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
    const std::size_t number = next >= '1' && next <= '9' ? static_cast<std::size_t>(next - '0') : 0;
    if (pattern[i] == '%' && number >= 1 && number <= byNumber.size()) {
      text += byNumber[number - 1];
      ++i;
    } else {
      text += pattern[i];
    }
  }
  return text;
}

// A text that is no well-formed UTF-8 is taken to be Latin-1 already.
std::string Latin1FromUtf8(const std::string& utf8) {
  std::string text;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || i + length > utf8.size()) return utf8;
    // The bits the lead byte keeps, then six of each continuation byte.
    unsigned long code = length == 1 ? lead : lead & (0x7Fu >> length);
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + k]);
      if ((next & 0xC0) != 0x80) return utf8;
      code = (code << 6) | (next & 0x3Fu);
    }
    text += code <= 0xFF ? static_cast<char>(code) : '?';
    i += length;
  }
  return text;
}

#include "files/TouchstoneLines.h"

#include <string>

#include "platform/FloatParse.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trimmed(std::string_view text) {
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && IsBlank(text[first])) ++first;
  while (last > first && IsBlank(text[last - 1])) --last;
  return text.substr(first, last - first);
}

}  // namespace

TouchstoneLines::TouchstoneLines(std::string_view text) : text_(text) {
  if (text_.substr(0, kByteOrderMark.size()) == kByteOrderMark) position_ = kByteOrderMark.size();
}

bool TouchstoneLines::Next(TouchstoneLine& line) {
  // The first line exists even in an empty text; later ones need a byte.
  if (number_ > 0 && position_ >= text_.size()) return false;
  std::size_t stop = position_;
  while (stop < text_.size() && text_[stop] != '\n' && text_[stop] != '\r') ++stop;
  std::string_view raw = text_.substr(position_, stop - position_);
  position_ = stop;
  if (position_ < text_.size()) position_ += text_.compare(position_, 2, "\r\n") == 0 ? 2 : 1;
  const std::size_t comment = raw.find('!');
  if (comment != std::string_view::npos) raw = raw.substr(0, comment);
  line.number = ++number_;
  line.content = Trimmed(raw);
  return true;
}

void SplitWords(std::string_view content, std::vector<std::string_view>& words) {
  words.clear();
  std::size_t i = 0;
  while (i < content.size()) {
    while (i < content.size() && IsBlank(content[i])) ++i;
    const std::size_t start = i;
    while (i < content.size() && !IsBlank(content[i])) ++i;
    if (i > start) words.push_back(content.substr(start, i - start));
  }
}

std::optional<double> TouchstoneNumber(std::string_view word) { return ScanFloat(word, '.'); }

std::optional<double> ScaledTouchstoneNumber(std::string_view word, int shift) {
  if (!TouchstoneNumber(word)) return std::nullopt;
  const std::size_t e = word.find_first_of("eE");
  long long exponent = shift;
  if (e != std::string_view::npos) {
    const std::optional<int> written = ScanInt(word.substr(e + 1));
    // An exponent beyond int says "infinite" or "zero" without any shift.
    if (!written) return TouchstoneNumber(word);
    exponent += *written;
  }
  return TouchstoneNumber(std::string(word.substr(0, e)) + "e" + std::to_string(exponent));
}

bool LooksComplex(std::string_view word) {
  bool digit = false;
  bool marker = false;
  for (char c : word) {
    digit = digit || (c >= '0' && c <= '9');
    marker = marker || c == 'j' || c == 'J' || c == 'i' || c == 'I' || c == '(';
  }
  return digit && marker && !TouchstoneNumber(word);
}

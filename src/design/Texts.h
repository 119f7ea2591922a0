#pragma once
#include <cstddef>
#include <string>

// Every text the program stores holds at most this many characters.
constexpr std::size_t kMaxTextLength = 255;

// The text cut to the length a stored text can hold.
inline std::string ShortText(std::string text) {
  if (text.size() > kMaxTextLength) text.resize(kMaxTextLength);
  return text;
}

// Turns the first '.' of the text into ',', for a decimal point typed where
// the system expects a comma; later points stay.
inline void ReplaceFirstPoint(std::string& text) {
  const std::size_t at = text.find('.');
  if (at != std::string::npos) text[at] = ',';
}

// The number in a typed or stored text with the system's decimal separator.
// A number too large to store is no value either: it raises the same
// conversion error as a text that is no number, so that a design holding it
// keeps working and a file holding it still opens.
double StorableNumber(const std::string& text);

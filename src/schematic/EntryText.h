#pragma once
#include <cstddef>
#include <string>

#include "network/Kinds.h"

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

// The title of the input box for a quantity of the kind table: the name, then
// the unit in parentheses and one trailing blank, as in "Serie spoel (uH) ".
inline std::string KindCaption(int kind) { return ElementType[kind] + " (" + Eenheid[kind] + ") "; }

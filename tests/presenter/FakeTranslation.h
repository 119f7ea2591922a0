#pragma once
#include <map>
#include <string>
#include <utility>

#include "platform/Translation.h"

// A translation for the tests: the texts of a table in another language,
// every other text as its source.
inline std::map<std::string, std::string>& FakeTranslations() {
  static std::map<std::string, std::string> table;
  return table;
}

inline std::string FakeTranslated(const char*, const char* source) {
  const auto it = FakeTranslations().find(source);
  return it == FakeTranslations().end() ? std::string(source) : it->second;
}

// From now on every text is shown as the table translates it.
inline void TranslateWith(std::map<std::string, std::string> table) {
  FakeTranslations() = std::move(table);
  SetTranslator(&FakeTranslated);
}

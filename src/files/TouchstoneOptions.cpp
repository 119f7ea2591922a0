#include "files/TouchstoneOptions.h"

#include <cmath>

#include "files/TouchstoneLines.h"
#include "files/TouchstoneMessages.h"

namespace {

namespace text = touchstone_text;

std::string Lowercase(std::string_view word) {
  std::string lower(word);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

// A word of the option line other than R: what kind of option it gives and
// how it sets it.
struct OptionWord {
  const char* word;
  const char* kind;
  void (*apply)(TouchstoneOptions&);
};

const OptionWord* FindOptionWord(const std::string& word) {
  using O = TouchstoneOptions;
  using P = TouchstoneParameter;
  using N = TouchstoneNotation;
  static const OptionWord words[] = {
      {"hz", text::kFrequencyUnit, [](O& o) { o.unitExponent = 0; }},
      {"khz", text::kFrequencyUnit, [](O& o) { o.unitExponent = 3; }},
      {"mhz", text::kFrequencyUnit, [](O& o) { o.unitExponent = 6; }},
      {"ghz", text::kFrequencyUnit, [](O& o) { o.unitExponent = 9; }},
      {"s", text::kParameterKind, [](O& o) { o.parameter = P::kScattering; }},
      {"z", text::kParameterKind, [](O& o) { o.parameter = P::kImpedance; }},
      {"y", text::kParameterKind, [](O& o) { o.parameter = P::kAdmittance; }},
      {"ma", text::kNotation, [](O& o) { o.notation = N::kMagnitudeAngle; }},
      {"db", text::kNotation, [](O& o) { o.notation = N::kDecibelAngle; }},
      {"ri", text::kNotation, [](O& o) { o.notation = N::kRealImaginary; }},
  };
  for (const OptionWord& w : words)
    if (word == w.word) return &w;
  return nullptr;
}

// Reads "R <n>" at words[i]; returns the index of the last word it used.
std::size_t ApplyReference(const std::vector<std::string_view>& words, std::size_t i,
                           TouchstoneOptions& options, int line) {
  if (i + 1 >= words.size()) throw TouchstoneRefused{line, text::ReferenceMissing()};
  options.referenceOhm = ReferenceValue(words[i + 1], line);
  std::size_t numbers = 1;
  while (i + 1 + numbers < words.size() && TouchstoneNumber(words[i + 1 + numbers])) ++numbers;
  if (numbers > 1) throw TouchstoneRefused{line, text::OptionReferenceCount(static_cast<int>(numbers))};
  return i + 1;
}

}  // namespace

TouchstoneOptions ParseOptionLine(const std::vector<std::string_view>& words, int line) {
  TouchstoneOptions options;
  std::vector<const char*> seen;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string word = Lowercase(words[i]);
    const char* kind = text::kReference;
    if (word == "g" || word == "h") throw TouchstoneRefused{line, text::UnsupportedParameter(words[i])};
    if (word == "r") {
      i = ApplyReference(words, i, options, line);
    } else if (const OptionWord* option = FindOptionWord(word)) {
      option->apply(options);
      kind = option->kind;
    } else {
      throw TouchstoneRefused{line, text::UnknownOption(words[i])};
    }
    for (const char* before : seen)
      if (before == kind) throw TouchstoneRefused{line, text::OptionTwice(kind)};
    seen.push_back(kind);
  }
  return options;
}

double ReferenceValue(std::string_view word, int line) {
  const std::optional<double> value = TouchstoneNumber(word);
  if (!value)
    throw TouchstoneRefused{line, LooksComplex(word) ? text::ReferenceComplex(word) : text::NotANumber(word)};
  if (!std::isfinite(*value)) throw TouchstoneRefused{line, text::NumberTooLarge(word)};
  if (!(*value > 0.0)) throw TouchstoneRefused{line, text::ReferenceNotPositive(word)};
  return *value;
}

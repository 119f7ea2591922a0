#pragma once
#include <optional>
#include <string_view>
#include <vector>

// The lexical layer of the Touchstone reader: lines, comments, words and
// numbers as the format writes them.

// One line: its 1-based number as an editor counts it, and what it holds
// before any comment ('!' to the end of the line), without blanks around.
struct TouchstoneLine {
  int number = 0;
  std::string_view content;
};

// The lines of a text one by one. A line ends with LF, CR LF or a lone CR;
// a line end at the very end starts no further line, so an empty text is one
// empty line. A UTF-8 byte order mark at the start is skipped.
class TouchstoneLines {
 public:
  explicit TouchstoneLines(std::string_view text);
  // The next line, or false when there is none.
  bool Next(TouchstoneLine& line);
  // The number of the line Next gave last.
  int LastNumber() const { return number_; }

 private:
  std::string_view text_;
  std::size_t position_ = 0;
  int number_ = 0;
};

// The words of a line's content: what stands between spaces and tabs.
void SplitWords(std::string_view content, std::vector<std::string_view>& words);

// A number as the format writes it: an optional sign, digits with at most
// one '.', an optional exponent. Nothing for any other text; infinite for a
// magnitude beyond the range of double.
std::optional<double> TouchstoneNumber(std::string_view word);

// The number times 10^shift, rounded once from the decimal text, so that
// 0.1455 GHz is exactly the double nearest to 145500000 Hz.
std::optional<double> ScaledTouchstoneNumber(std::string_view word, int shift);

// Whether a word that is no number reads as a complex value ("50+j10",
// "(50,10)", "25-5i"); a decimal comma alone ("1,5") does not.
bool LooksComplex(std::string_view word);

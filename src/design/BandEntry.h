#pragma once
#include <optional>

#include "design/BandSetting.h"
#include "design/Edit.h"

// Reading the band texts the user types, or a file holds.
namespace design {

// The four texts read with the program's decimal separator and the
// decimal-point retry of typed entry (and its SI prefixes): start and stop in
// MHz with 0 <= start < stop, the points a whole number from 11 to 5001, the
// limit above 1. The setting keeps the texts as they are stored (a retried
// text with its point turned, a prefixed value as its plain number). A text
// that cannot be taken gives its message and no setting.
struct BandReading {
  std::optional<BandSetting> setting;
  std::optional<Notice> notice;
};
BandReading ReadBand(const BandTexts& texts);

// The band shown while the user has set none: 50 % to 150 % of the analysis
// frequency, 201 points, SWR 2.
BandTexts DefaultBandTexts(double freqMHz);

// The design with this band set (in place of a band line the opened file had
// and that was ignored) or, when a text cannot be taken, unchanged with its
// message.
Edit EnterBand(const Design& d, const BandTexts& texts);

}  // namespace design

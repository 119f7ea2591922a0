#pragma once
#include <string>

#include "platform/Translation.h"
#include "rf/LMatch.h"

// The user's texts of the matching, in one place, in the program's own
// language: the list puts them into the interface language.
namespace MatchTexts {

inline const std::string kAlreadyMatched = VORLEK_TEXT("Vorlek", "Al aangepast");
inline const std::string kPurelyReactive =
    VORLEK_TEXT("Vorlek", "Een zuiver reactieve belasting kan niet aangepast worden");
inline const std::string kAlmostPurelyReactive =
    VORLEK_TEXT("Vorlek", "Een bijna zuiver reactieve belasting (Q boven 1E10) kan niet aangepast worden");
inline const std::string kShortCircuit = VORLEK_TEXT("Vorlek", "Een kortsluiting kan niet aangepast worden");
inline const std::string kOpenCircuit = VORLEK_TEXT("Vorlek", "Een open belasting kan niet aangepast worden");
inline const std::string kNegativeResistance =
    VORLEK_TEXT("Vorlek", "Een belasting met een negatieve weerstand kan niet aangepast worden");
inline const std::string kZnNotPositive = VORLEK_TEXT("Vorlek", "Z n moet groter dan 0 ohm zijn");
inline const std::string kFrequencyNotPositive =
    VORLEK_TEXT("Vorlek", "De frequentie moet groter dan 0 zijn");
inline const std::string kOutOfRange =
    VORLEK_TEXT("Vorlek", "De waarden van de onderdelen vallen buiten het bereik van het programma");
// The program's text for what cannot be computed.
inline const std::string kNotComputable = VORLEK_TEXT("Vorlek", "Kan niet berekend worden");

// The topology in words, for a list of networks.
inline std::string TopologyText(MatchTopology topology) {
  switch (topology) {
    case MatchTopology::kParallelAtLoad:
      return VORLEK_TEXT("Vorlek", "Parallel bij de belasting, serie aan de ingang");
    case MatchTopology::kParallelAtInput:
      return VORLEK_TEXT("Vorlek", "Serie bij de belasting, parallel aan de ingang");
    case MatchTopology::kSeriesOnly:
      return VORLEK_TEXT("Vorlek", "Alleen serie");
    case MatchTopology::kParallelOnly:
      break;
  }
  return VORLEK_TEXT("Vorlek", "Alleen parallel");
}

}  // namespace MatchTexts

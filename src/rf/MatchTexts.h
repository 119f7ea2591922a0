#pragma once
#include <string>

#include "rf/LMatch.h"

// The user's texts of the matching, in one place.
namespace MatchTexts {

inline const std::string kAlreadyMatched = "Al aangepast";
inline const std::string kPurelyReactive = "Een zuiver reactieve belasting kan niet aangepast worden";
inline const std::string kAlmostPurelyReactive =
    "Een bijna zuiver reactieve belasting (Q boven 1E10) kan niet aangepast worden";
inline const std::string kShortCircuit = "Een kortsluiting kan niet aangepast worden";
inline const std::string kOpenCircuit = "Een open belasting kan niet aangepast worden";
inline const std::string kNegativeResistance =
    "Een belasting met een negatieve weerstand kan niet aangepast worden";
inline const std::string kZnNotPositive = "Z n moet groter dan 0 ohm zijn";
inline const std::string kFrequencyNotPositive = "De frequentie moet groter dan 0 zijn";
inline const std::string kOutOfRange =
    "De waarden van de onderdelen vallen buiten het bereik van het programma";
// The program's text for what cannot be computed.
inline const std::string kNotComputable = "Kan niet berekend worden";

// The topology in words, for a list of networks.
inline std::string TopologyText(MatchTopology topology) {
  switch (topology) {
    case MatchTopology::kParallelAtLoad:
      return "Parallel bij de belasting, serie aan de ingang";
    case MatchTopology::kParallelAtInput:
      return "Serie bij de belasting, parallel aan de ingang";
    case MatchTopology::kSeriesOnly:
      return "Alleen serie";
    case MatchTopology::kParallelOnly:
      break;
  }
  return "Alleen parallel";
}

}  // namespace MatchTexts

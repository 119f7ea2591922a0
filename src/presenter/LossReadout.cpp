/*
 * Turns a loss into one translated sentence: each figure becomes its own text first, then both
 * fill the places of the sentence, which is looked up with its %1 and %2 still in it.
 */
#include "presenter/LossReadout.h"

#include <cmath>

#include "platform/Format.h"
#include "platform/Translation.h"

namespace {

// The texts of the loss; %1 the loss in the parts, %2 the mismatch loss.
const char* const kLoss = VORLEK_TEXT("Vorlek", "Verlies in de onderdelen %1, door fout-aanpassing %2");
const char* const kInfinite = VORLEK_TEXT("Vorlek", "oneindig");
const char* const kNoFigure = VORLEK_TEXT("Vorlek", "niet te berekenen");
const char* const kNoLoss = VORLEK_TEXT("Vorlek", "Het verlies kan niet berekend worden");

std::string DecibelText(std::optional<double> db) {
  if (!db) return Translated("Vorlek", kNoFigure);
  // Tested before formatting, so that an infinite loss reads as a word; 0.834 becomes "0.83 dB".
  if (std::isinf(*db)) return Translated("Vorlek", kInfinite);
  return FloatToStrF(*db, ffFixed, 15, 2) + " dB";
}

}  // namespace

std::string LossHint(const std::optional<PowerLoss>& loss) {
  if (!loss) return Translated("Vorlek", kNoLoss);
  return FillPlaces(Translated("Vorlek", kLoss), {DecibelText(loss->partsDb), DecibelText(loss->mismatchDb)});
}

#include "presenter/LossReadout.h"

#include <cmath>

#include "platform/Format.h"

namespace {

// The texts of the loss, built from pieces around the two figures.
const std::string kPartsLoss = "Verlies in de onderdelen ";
const std::string kMismatchLoss = ", door fout-aanpassing ";
const std::string kInfinite = "oneindig";
const std::string kNoFigure = "niet te berekenen";
const std::string kNoLoss = "Het verlies kan niet berekend worden";

std::string DecibelText(std::optional<double> db) {
  if (!db) return kNoFigure;
  if (std::isinf(*db)) return kInfinite;
  return FloatToStrF(*db, ffFixed, 15, 2) + " dB";
}

}  // namespace

std::string LossHint(const std::optional<PowerLoss>& loss) {
  if (!loss) return kNoLoss;
  return kPartsLoss + DecibelText(loss->partsDb) + kMismatchLoss + DecibelText(loss->mismatchDb);
}

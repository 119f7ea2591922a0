#include "files/KindTokens.h"

#include "rf/Element.h"

namespace {

const std::string kTokens[] = {
    "geen",        "Serie condensator", "Parallel condensator", "Transmissielijn",
    "Serie spoel", "Parallel spoel",    "Serie weerstand",      "Parallel weerstand",
};

}  // namespace

const std::string& FileTokenOfKind(std::int16_t kind) {
  static const std::string none;
  return IsElementKind(kind) ? kTokens[kind - kNoElement] : none;
}

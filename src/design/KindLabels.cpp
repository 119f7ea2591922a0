#include "design/KindLabels.h"

#include <iterator>

#include "platform/Translation.h"

namespace {

const std::string kLabels[] = {
    "",
    VORLEK_TEXT("Vorlek", "geen"),
    VORLEK_TEXT("Vorlek", "Serie condensator"),
    VORLEK_TEXT("Vorlek", "Parallel condensator"),
    VORLEK_TEXT("Vorlek", "Transmissielijn"),
    VORLEK_TEXT("Vorlek", "Serie spoel"),
    VORLEK_TEXT("Vorlek", "Parallel spoel"),
    VORLEK_TEXT("Vorlek", "Serie weerstand"),
    VORLEK_TEXT("Vorlek", "Parallel weerstand"),
    VORLEK_TEXT("Vorlek", "Z load  reele deel"),
    VORLEK_TEXT("Vorlek", "Z load  imaginaire deel"),
};

const std::string kUnits[] = {"", "", "pF", "pF", "lambda", "uH", "uH", "ohm", "ohm", "ohm", "ohm"};

const std::string& Entry(const std::string (&table)[11], int kind) {
  static const std::string none;
  return kind >= 0 && kind < static_cast<int>(std::size(table)) ? table[kind] : none;
}

}  // namespace

const std::string& KindLabel(int kind) { return Entry(kLabels, kind); }

std::string ShownKindLabel(int kind) {
  const std::string& label = KindLabel(kind);
  return label.empty() ? label : Translated("Vorlek", label);
}

const std::string& KindUnit(int kind) { return Entry(kUnits, kind); }

std::string KindCaption(int kind) { return ShownKindLabel(kind) + " (" + KindUnit(kind) + ") "; }

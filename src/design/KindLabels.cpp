#include "design/KindLabels.h"

#include <iterator>

namespace {

const std::string kLabels[] = {
    "",
    "geen",
    "Serie condensator",
    "Parallel condensator",
    "Transmissielijn",
    "Serie spoel",
    "Parallel spoel",
    "Serie weerstand",
    "Parallel weerstand",
    "Z load  reele deel",
    "Z load  imaginaire deel",
};

const std::string kUnits[] = {"", "", "pF", "pF", "lambda", "uH", "uH", "ohm", "ohm", "ohm", "ohm"};

const std::string& Entry(const std::string (&table)[11], int kind) {
  static const std::string none;
  return kind >= 0 && kind < static_cast<int>(std::size(table)) ? table[kind] : none;
}

}  // namespace

const std::string& KindLabel(int kind) { return Entry(kLabels, kind); }
const std::string& KindUnit(int kind) { return Entry(kUnits, kind); }

std::string KindCaption(int kind) { return KindLabel(kind) + " (" + KindUnit(kind) + ") "; }

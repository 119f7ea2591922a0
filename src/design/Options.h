#pragma once
#include <optional>

#include "rf/ESeries.h"

namespace design {

// What the user has chosen in the menus that changes how values are entered,
// placed and evaluated. Settings of the program, not of a design: neither a
// file nor going back to an earlier design changes them. All off by default,
// which is the program without them.
struct Options {
  // "Verliezen": capacitors and inductors are asked for and evaluated with
  // their Q.
  bool losses = false;
  // "Standaardwaarden": a click on the chart places the nearest value of this
  // series for a capacitor, an inductor or a resistor.
  std::optional<ESeries> standardValues;
};

}  // namespace design

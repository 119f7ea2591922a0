#pragma once
#include <cstdint>
#include <string>

#include "rf/Element.h"

// Element kinds: 1..8 for the positions, 9 for the load.
enum : std::int16_t {
  kGeen = 1,
  kSerieCondensator = 2,
  kParallelCondensator = 3,
  kTransmissielijn = 4,
  kSerieSpoel = 5,
  kParallelSpoel = 6,
  kSerieWeerstand = 7,
  kParallelWeerstand = 8,
  kLoad = 9
};

// The kind names: line k names kind k; line 10 names the load's imaginary part.
inline const std::string ElementType[12] = {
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
    "",
};

// The units: line k is the unit of kind k.
inline const std::string Eenheid[11] = {
    "", "", "pF", "pF", "lambda", "uH", "uH", "ohm", "ohm", "ohm", "ohm",
};

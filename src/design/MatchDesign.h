#pragma once
#include <optional>

#include "design/Design.h"
#include "design/Edit.h"
#include "rf/ESeries.h"
#include "rf/LMatch.h"

// Automatic matching of the design's load: the L-networks for the load the
// design is evaluated with at its analysis frequency, and the design that one
// of them makes, its values entered as texts just as typed values are.
namespace design {

// The SWR an applied network must stay below: the readout then shows 1.
constexpr double kAppliedSwrLimit = 1.001;

// Every L-network that matches the load the design is evaluated with, at the
// analysis frequency, to its Z n. A design that cannot be evaluated there has
// none and says so with the program's text for what cannot be computed.
MatchResult MatchNetworksOf(const Design& d);

// The design with the network in positions 1 and 2 (position 1 at the load)
// and no element in the positions it leaves free, every position lossless
// (no Q), as the network was computed. Each value is written as a
// text and converted as typed entry converts it, so that kinds, values, rows
// and the file are those a user typing the same texts would get. The texts
// are the shortest, of at least four significant digits, with which the
// network still ends below kAppliedSwrLimit: 25 - j50 ohm at 100 MHz gets
// 0.1194 uH and 31.83 pF, a load of high Q the digits it needs.
Edit WithMatchingNetwork(const Design& d, const MatchSolution& solution);

// The same network with each value rounded to the nearest value of the
// standard series; none when a value has no nearest standard value.
std::optional<Edit> WithStandardNetwork(const Design& d, const MatchSolution& solution, ESeries series);

}  // namespace design

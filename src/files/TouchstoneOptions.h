#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "files/Touchstone.h"
#include "files/TouchstoneValues.h"

// The option line ("# <unit> <parameter> <format> R <n>") and the reading of
// reference resistances, shared by the option line and [Reference].

// Thrown inside the reader at the first refusal; ParseTouchstone turns it
// into a TouchstoneRefusal.
struct TouchstoneRefused {
  int line;
  std::string reason;
};

struct TouchstoneOptions {
  int unitExponent = 9;  // GHz
  TouchstoneParameter parameter = TouchstoneParameter::kScattering;
  TouchstoneNotation notation = TouchstoneNotation::kMagnitudeAngle;
  double referenceOhm = 50.0;
};

// The options of the words after '#': every one optional, in any order, in
// any case; each kind at most once. G and H parameters are refused.
TouchstoneOptions ParseOptionLine(const std::vector<std::string_view>& words, int line);

// A reference resistance: a finite real number above 0 ohm.
double ReferenceValue(std::string_view word, int line);

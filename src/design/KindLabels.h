#pragma once
#include <string>

// What the window calls each kind, and its unit: line k for kind k; 9 names
// the load's real part, 10 its imaginary part. Screen texts only: the schema
// file has tokens of its own (files/KindTokens.h), so that a translation of
// these never changes a file.

// The name in the program's own language, Dutch, as in "Serie condensator";
// empty outside 1..10.
const std::string& KindLabel(int kind);
// The name in the interface language.
std::string ShownKindLabel(int kind);
// The unit, as in "pF"; empty for no element and outside 1..10.
const std::string& KindUnit(int kind);

// The title of the input box for a quantity, in the interface language: the
// name, then the unit in parentheses and one trailing blank, as in
// "Serie spoel (uH) ".
std::string KindCaption(int kind);

#pragma once
#include <cstdint>
#include <string>

// The kind's name as the schema file writes it after the kind's number (for a
// reader's benefit; Open reads the number). A file token, kept apart from the
// window's labels: a translation of the window must not change the files.
// Empty for a number outside 1..8.
const std::string& FileTokenOfKind(std::int16_t kind);

#pragma once
#include <cstddef>
#include <string>

#include "files/Touchstone.h"

// Reading a Touchstone file from a path, safely: only a regular file of at
// most 64 MiB is read. A directory, a device, a FIFO or anything else is
// refused at once, without ever waiting on it.

constexpr std::size_t kTouchstoneMaxBytes = std::size_t{64} << 20;

// The network data of the file, its number of ports for version 1 taken from
// the extension (.s1p, .s2p). A refusal of the file as a whole has line 0
// and a message that names the path; one of its text names the line.
TouchstoneResult ReadTouchstoneFile(const std::string& path);

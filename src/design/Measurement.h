#pragma once
#include <memory>
#include <string>

#include "rf/LoadCurve.h"

// A measured load in the design: while it is active it stands in for the
// typed load at every frequency; the typed load's texts and values stay as
// they are, ready for when the measurement is let go.
struct Measurement {
  // The Touchstone file, as an absolute path in the file system's bytes.
  std::string path;
  // Its name without the folder, as a core text, for the load row.
  std::string name;
  // The measured load; none while no measurement is active. Shared and never
  // changed, so that copies of the design stay cheap.
  std::shared_ptr<const LoadCurve> curve;

  bool Active() const { return curve != nullptr; }

  // The same file with the very same curve: a file read again is another
  // measurement.
  bool operator==(const Measurement&) const = default;
};

// A measurement a schema file names that could not be taken up when the file
// was opened: missing (a drive not mounted, a file renamed) or refused. The
// design keeps the name, so that Save goes on naming it until the user lets
// it go or takes up another.
struct UnreadMeasurement {
  // The path as the file's line held it, relative or absolute.
  std::string line;
  // The file it named, as an absolute path.
  std::string path;

  bool operator==(const UnreadMeasurement&) const = default;
};

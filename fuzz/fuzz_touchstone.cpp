// Feeds arbitrary bytes to the Touchstone reader. The first byte chooses the
// number of ports the file name would give (0 to 3) and one of a few headers
// put in front, so that the search reaches the data of both versions soon.
// A refusal names a line of the file; an accepted file has at least two
// strictly increasing frequencies, each 0 Hz or a normal double, and finite
// values; the measured load is exact at its points, finite between them and
// absent outside.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <variant>

#include "Require.h"
#include "files/MeasuredLoad.h"
#include "files/Touchstone.h"

namespace {

const char* const kHeaders[] = {
    "",
    "# MHz S RI R 50\n",
    "[Version] 2.0\n# MHz Z MA R 50\n[Number of Ports] 2\n[Reference] 50 75\n[Number of Frequencies] 3\n"
    "[Matrix Format] Upper\n[Network Data]\n",
    "[Version] 2.0\n# GHz Y DB R 50\n[Number of Ports] 1\n[Number of Frequencies] 2\n[Network Data]\n",
};

// Lines as an editor counts them: each LF, CR LF or lone CR ends one; text
// after the last line end is one more line; an empty text is one line.
int LineCount(const std::string& text) {
  int ends = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) ++ends;
  }
  const bool open = text.empty() || (text.back() != '\n' && text.back() != '\r');
  return ends + (open ? 1 : 0);
}

bool Finite(std::complex<double> v) { return std::isfinite(v.real()) && std::isfinite(v.imag()); }

void CheckRefusal(const TouchstoneRefusal& refusal, const std::string& text) {
  Require(refusal.line >= 1 && refusal.line <= LineCount(text), "a refusal names a line outside the file");
  const std::string prefix = "Regel " + std::to_string(refusal.line) + " van het meetbestand: ";
  Require(refusal.message.compare(0, prefix.size(), prefix) == 0, "a refusal does not start with its line");
}

void CheckNetwork(const TouchstoneNetwork& n) {
  const std::size_t count = n.frequencyHz.size();
  Require(n.ports == 1 || n.ports == 2, "an accepted file with neither 1 nor 2 ports");
  Require(count >= 2, "an accepted file with fewer than two frequencies");
  Require(n.s11.size() == count, "not one S11 per frequency");
  Require(n.matrices.size() == count * n.ports * n.ports, "not one matrix per frequency");
  Require(n.referenceOhm.size() == static_cast<std::size_t>(n.ports), "not one reference per port");
  for (double r : n.referenceOhm) Require(std::isfinite(r) && r > 0.0, "a reference not above 0");
  for (std::size_t i = 0; i < count; ++i) {
    const double hz = n.frequencyHz[i];
    Require(hz == 0.0 || (std::isnormal(hz) && hz > 0.0), "a frequency neither 0 nor a positive normal double");
    Require(i == 0 || n.frequencyHz[i] > n.frequencyHz[i - 1], "frequencies not strictly increasing");
    Require(Finite(n.s11[i]), "S11 not finite");
  }
  for (std::complex<double> v : n.matrices) Require(Finite(v), "a value not finite");
}

void CheckLoad(const TouchstoneNetwork& n) {
  const MeasuredLoad load(n);
  const std::vector<double>& f = n.frequencyHz;
  for (std::size_t i = 0; i < f.size(); ++i) {
    Require(load.ReflectionAt(f[i]) == n.s11[i], "the load differs from the measured value at its frequency");
    if (i + 1 == f.size()) break;
    for (double t : {0.25, 0.5, 0.75}) {
      const double hz = f[i] + t * (f[i + 1] - f[i]);
      const auto gamma = load.ReflectionAt(hz);
      Require(gamma && Finite(*gamma), "the interpolated load is missing or not finite");
      Require(load.ImpedanceAt(hz).has_value() && load.ReflectionAt(hz, 50.0).has_value(),
              "no impedance inside the range");
    }
  }
  const double below = f.front() > 0.0 ? f.front() * (1.0 - 1e-9) : -1.0;
  Require(!load.ReflectionAt(below) && !load.ReflectionAt(f.back() * (1.0 + 1e-9) + 1.0),
          "a load outside the measured range");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int portsFromName = data[0] & 3;
  const std::string text =
      kHeaders[(data[0] >> 2) & 3] + std::string(reinterpret_cast<const char*>(data + 1), size - 1);
  const TouchstoneResult result = ParseTouchstone(text, portsFromName);
  if (const auto* refusal = std::get_if<TouchstoneRefusal>(&result)) {
    CheckRefusal(*refusal, text);
  } else {
    const auto& network = std::get<TouchstoneNetwork>(result);
    CheckNetwork(network);
    CheckLoad(network);
  }
  return 0;
}

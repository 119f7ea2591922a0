// Prints what the Touchstone reader makes of a file, for the comparison with
// scikit-rf: "refused <line> <message>", or the reference, every measured
// point and the interpolated impedance at each frequency given.
//   touchstone_dump FILE [HZ...]
#include <cstdio>
#include <cstdlib>
#include <string>
#include <variant>

#include "files/MeasuredLoad.h"
#include "files/TouchstoneFile.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s FILE [HZ...]\n", argv[0]);
    return 2;
  }
  const TouchstoneResult result = ReadTouchstoneFile(argv[1]);
  if (const auto* refusal = std::get_if<TouchstoneRefusal>(&result)) {
    std::printf("refused %d %s\n", refusal->line, refusal->message.c_str());
    return 0;
  }
  const auto& network = std::get<TouchstoneNetwork>(result);
  const MeasuredLoad load(network);
  std::printf("reference %.17g\n", load.ReferenceOhm());
  for (std::size_t i = 0; i < network.frequencyHz.size(); ++i)
    std::printf("point %.17g %.17g %.17g\n", network.frequencyHz[i], network.s11[i].real(),
                network.s11[i].imag());
  for (int k = 2; k < argc; ++k) {
    const double hz = std::strtod(argv[k], nullptr);
    const auto z = load.ImpedanceAt(hz);
    if (z)
      std::printf("at %.17g %.17g %.17g\n", hz, z->real(), z->imag());
    else
      std::printf("at %.17g none\n", hz);
  }
  return 0;
}

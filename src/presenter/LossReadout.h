#pragma once
#include <optional>
#include <string>

#include "rf/LossFigures.h"

// The hint of the Z_in readouts while losses are shown: what the parts
// dissipate and what the mismatch at the input costs, as in "Verlies in de
// onderdelen 0.83 dB, door fout-aanpassing 0.02 dB".
std::string LossHint(const std::optional<PowerLoss>& loss);

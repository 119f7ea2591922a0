#pragma once
#include <QString>
#include <optional>

#include "rf/Bandwidth.h"
#include "rf/LossFigures.h"

// The texts of the band window's labels, numbers with the program's decimal
// separator.

// "SWR ≤ 2: 134.2 – 151.9 MHz (17.70 MHz, 12.2 %)", the percentage of the
// analysis frequency; an end at the edge of what was swept reads "≤ 50.0" or
// "≥ 150.0", and the width and percentage are then at least ("≥") what is
// shown. Otherwise why there is no range.
QString BandwidthText(const Bandwidth& bandwidth, double swrLimit, double analysisMHz);

// "Beste punt: 145.0 MHz, SWR 1.02", the lowest SWR of the band.
QString BestPointText(const std::optional<BandSample>& best, double bandWidthMHz);

// What the plot shows under the mouse: frequency, SWR, return loss and Z_in.
QString ReadoutText(const BandSample& sample, double bandWidthMHz);

// The loss at a frequency as the Z_in readouts' hint tells it, after the
// frequency: "100.00 MHz: Verlies in de onderdelen 0.83 dB, door
// fout-aanpassing 0.02 dB".
QString LossText(double freqMHz, const std::optional<PowerLoss>& loss, double bandWidthMHz);

// The SWR as the labels show it: three digits, "oneindig" when infinite.
QString SwrLabel(double swr);

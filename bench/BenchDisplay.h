#pragma once
#include <string>

// The screen of the end-to-end benchmarks: an Xvfb of the benchmark's own at
// 1280 x 1024, where the chart box is 1005 pixels square. Without Xvfb they
// report why and skip.
bool EndToEndAvailable();
const std::string& EndToEndUnavailableReason();
void SetEndToEndUnavailable(const std::string& reason);

#pragma once
#include <cstdint>

// Checksums (PictureChecksum of CanvasFigures.h) of the window's pictures
// after the start-up reset on an 800 x 600 screen at device pixel ratio 1,
// the decimal separator a point, taken before the canvas learnt other ratios.
constexpr std::uint64_t kStartChartChecksum = 0x720b8cb32a883d41ull;
constexpr std::uint64_t kStartLoadTileChecksum = 0x775ac0b4dc6e4c08ull;
constexpr std::uint64_t kStartInputTileChecksum = 0x5dcd8e175a00a6e2ull;

#pragma once
#include <cstdint>

// Pure RGB colours, 0xRRGGBB.
using Color = std::uint32_t;
constexpr Color clBlack = 0x000000;
constexpr Color clWhite = 0xFFFFFF;
constexpr Color clRed = 0xFF0000;
constexpr Color clGreen = 0x008000;
constexpr Color clLime = 0x00FF00;
constexpr Color clBlue = 0x0000FF;
constexpr Color clMagenta = 0xFF00FF;

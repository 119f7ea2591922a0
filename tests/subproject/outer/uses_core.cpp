#include <cstdio>

#include "platform/Format.h"

int main(int argc, char**) { std::puts(FloatToStrF(1.0 / 3, ffFixed, 4, 3).c_str()); }

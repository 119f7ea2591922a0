#include "platform/Format.h"

#include <stdexcept>

char DecimalSeparator = '.';

std::string FloatToStrF(double, FloatFormat, int, int) { throw std::logic_error("not built yet"); }
std::string FloatToStr(double) { throw std::logic_error("not built yet"); }
std::string IntToStr(long long value) { return std::to_string(value); }
double StrToFloat(const std::string&) { throw std::logic_error("not built yet"); }
int StrToInt(const std::string&) { throw std::logic_error("not built yet"); }

#include <stdexcept>

#include "network/VorlekModule.h"

void VorlekModule::SmithPboxMouseMove(int, int) { throw std::logic_error("not built yet"); }

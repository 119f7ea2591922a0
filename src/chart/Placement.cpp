#include <stdexcept>

#include "network/VorlekModule.h"

void VorlekModule::SmithPboxMouseDown(MouseButton, int, int) { throw std::logic_error("not built yet"); }

#include <stdexcept>

#include "network/VorlekModule.h"

void VorlekModule::BewarenClick() { throw std::logic_error("not built yet"); }
void VorlekModule::Openen1Click() { throw std::logic_error("not built yet"); }

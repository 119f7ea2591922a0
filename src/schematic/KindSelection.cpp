#include <stdexcept>

#include "network/VorlekModule.h"

void VorlekModule::MouseDown(Box, MouseButton) { throw std::logic_error("not built yet"); }
void VorlekModule::CycleElementKind(Box, bool) { throw std::logic_error("not built yet"); }
void VorlekModule::FormKeyDown(Key) { throw std::logic_error("not built yet"); }
void VorlekModule::EditEnter(int) { throw std::logic_error("not built yet"); }
void VorlekModule::EditExit(int) { throw std::logic_error("not built yet"); }

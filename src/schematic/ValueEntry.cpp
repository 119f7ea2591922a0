#include <stdexcept>

#include "network/VorlekModule.h"

void VorlekModule::EditKeyPress(Field, char) { throw std::logic_error("not built yet"); }
void VorlekModule::ZlBoxClick() { throw std::logic_error("not built yet"); }
void VorlekModule::EnterElementValue(Box) { throw std::logic_error("not built yet"); }
void VorlekModule::ParseElementText(int) { throw std::logic_error("not built yet"); }
void VorlekModule::ZnButtonClick() { throw std::logic_error("not built yet"); }
void VorlekModule::FreqButtonClick() { throw std::logic_error("not built yet"); }

#include <stdexcept>

#include "network/VorlekModule.h"

void VorlekModule::EvaluateNetwork() { throw std::logic_error("not built yet"); }
void VorlekModule::MarkNode(double, double, std::int16_t) { throw std::logic_error("not built yet"); }
std::int16_t DecimalsFor(double) { throw std::logic_error("not built yet"); }
void VorlekModule::ScrollBar1Scroll(int&) { throw std::logic_error("not built yet"); }
void VorlekModule::FoEditChange() { throw std::logic_error("not built yet"); }
void VorlekModule::SetFoEditText(const std::string&) { throw std::logic_error("not built yet"); }

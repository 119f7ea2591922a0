#include <stdexcept>

#include "network/VorlekModule.h"

void VorlekModule::DrawSmithChart() { throw std::logic_error("not built yet"); }
void VorlekModule::DrawResistanceCircle(double) { throw std::logic_error("not built yet"); }
void VorlekModule::DrawReactanceArc(double) { throw std::logic_error("not built yet"); }

#include <stdexcept>

#include "network/VorlekModule.h"

void VorlekModule::InvertWorkingImpedance() { throw std::logic_error("not built yet"); }
void VorlekModule::ApplySeriesCapacitor() { throw std::logic_error("not built yet"); }
void VorlekModule::ApplyParallelCapacitor() { throw std::logic_error("not built yet"); }
void VorlekModule::ApplyTransmissionLine() { throw std::logic_error("not built yet"); }
void VorlekModule::ApplySeriesInductor() { throw std::logic_error("not built yet"); }
void VorlekModule::ApplyParallelInductor() { throw std::logic_error("not built yet"); }
void VorlekModule::ApplySeriesResistor() { throw std::logic_error("not built yet"); }
void VorlekModule::ApplyParallelResistor() { throw std::logic_error("not built yet"); }

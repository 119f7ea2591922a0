#include "network/VorlekModule.h"

VorlekModule::VorlekModule(FormView& view) : DataMemo(42), view_(view) {}

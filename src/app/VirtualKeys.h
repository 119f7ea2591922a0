#pragma once
#include "platform/Dialogs.h"

// The key code the program's key handlers know for a Qt key: letters and
// digits as their capitals and digits, the editing, navigation, function and
// modifier keys by their virtual-key numbers; 0 for any other key.
Key VirtualKeyOf(int qtKey);

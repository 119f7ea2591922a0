#pragma once
#include <QtGlobal>

// The release, as the About box and `vorlek --version` show it.
inline constexpr const char* kVersionNumber = "1.0";
inline constexpr const char* kReleaseMonth = QT_TRANSLATE_NOOP("TAboutBox", "december 2026");

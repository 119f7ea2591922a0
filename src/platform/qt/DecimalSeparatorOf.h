#pragma once
#include <QLocale>

// The decimal separator a locale writes, as the single byte the number texts
// use: '.' when the locale's separator is not exactly one Latin-1 character.
char DecimalSeparatorOf(const QLocale& locale);

#include "platform/qt/DecimalSeparatorOf.h"

#include <QString>

char DecimalSeparatorOf(const QLocale& locale) {
  const QString point = locale.decimalPoint();
  if (point.size() != 1 || point.at(0).unicode() > 0xFF || point.at(0).unicode() < 0x20) return '.';
  return static_cast<char>(point.at(0).unicode());
}

/*
 * Reads and writes single settings through a QSettings object made for each call, so nothing is
 * cached here.
 */
#include "app/BandSettings.h"

#include <QSettings>

namespace {

const QString kVorlek = QStringLiteral("Vorlek");

}  // namespace

QVariant ReadSetting(const QString& key, const QVariant& fallback) {
  return QSettings(kVorlek, kVorlek).value(key, fallback);
}

void WriteSetting(const QString& key, const QVariant& value) {
  QSettings(kVorlek, kVorlek).setValue(key, value);
}

#pragma once
#include <QString>
#include <QVariant>

// The program's settings, QSettings of organisation and application "Vorlek".
// Every option is off until the user turns it on.
QVariant ReadSetting(const QString& key, const QVariant& fallback);
void WriteSetting(const QString& key, const QVariant& value);

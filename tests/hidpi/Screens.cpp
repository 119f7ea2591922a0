#include "hidpi/Screens.h"

#include <QFile>

namespace {

const char* const kNames[] = {"sharp", "plain", "also-sharp", "fractional", "laptop", "sxga"};

}  // namespace

bool WriteScreenConfiguration(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  const QByteArray json = R"({"screens": [
    {"name": "sharp", "x": 0, "y": 0, "width": 800, "height": 600, "logicalDpi": 96, "dpr": 2},
    {"name": "plain", "x": 800, "y": 0, "width": 800, "height": 600, "logicalDpi": 96, "dpr": 1},
    {"name": "also-sharp", "x": 1600, "y": 0, "width": 800, "height": 600, "logicalDpi": 96, "dpr": 2},
    {"name": "fractional", "x": 2400, "y": 0, "width": 800, "height": 600, "logicalDpi": 96, "dpr": 1.5},
    {"name": "laptop", "x": 3200, "y": 0, "width": 1366, "height": 768, "logicalDpi": 96, "dpr": 1},
    {"name": "sxga", "x": 4566, "y": 0, "width": 1280, "height": 1024, "logicalDpi": 96, "dpr": 1}
  ]})";
  return file.write(json) == json.size();
}

QScreen* ScreenOf(TestScreen which) {
  const QString name = QString::fromLatin1(kNames[static_cast<int>(which)]);
  for (QScreen* screen : QGuiApplication::screens())
    if (screen->name() == name) return screen;
  return nullptr;
}

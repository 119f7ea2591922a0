// Writes the program icon as PNG files for installation:
//   vorlek_make_icons <folder> <size>...
// gives <folder>/<size>x<size>/vorlek.png for every size.
#include <QDir>
#include <QString>
#include <cstdio>
#include <cstdlib>

#include "platform/qt/ProgramIcon.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <folder> <size>...\n", argv[0]);
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  for (int i = 2; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    if (size < 8 || size > 1024) {
      std::fprintf(stderr, "bad icon size '%s'\n", argv[i]);
      return 2;
    }
    const QString sizeDir = folder + QStringLiteral("/%1x%1").arg(size);
    const QString file = sizeDir + QStringLiteral("/vorlek.png");
    if (!QDir().mkpath(sizeDir) || !ProgramIconImage(size).save(file, "PNG")) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
      return 1;
    }
  }
  return 0;
}

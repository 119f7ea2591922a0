#include <gtest/gtest.h>

#include <QByteArray>
#include <QTemporaryDir>
#include <cstdio>

#include "hidpi/Screens.h"
#include "platform/qt/Application.h"

// Form tests on Qt's offscreen platform with the screens of Screens.h: the
// windows start on a screen of device pixel ratio 2, as on a 4K laptop, and
// the tests move them to screens of other ratios.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  QTemporaryDir folder;
  const QString config = folder.filePath(QStringLiteral("screens.json"));
  if (!folder.isValid() || !WriteScreenConfiguration(config)) {
    std::fprintf(stderr, "cannot write the screen configuration into %s\n", qPrintable(folder.path()));
    return 1;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
  // Settings, recent files and recovery files go to folders of this run.
  qputenv("XDG_CONFIG_HOME", folder.filePath(QStringLiteral("config")).toLocal8Bit());
  qputenv("XDG_DATA_HOME", folder.filePath(QStringLiteral("data")).toLocal8Bit());
  TApplication app(argc, argv);
  return RUN_ALL_TESTS();
}

#include <QApplication>
#include <cstdio>

#include "app/Vorlekabt.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  TAboutBox box;
  std::puts(box.objectName().toUtf8().constData());
}

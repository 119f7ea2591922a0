#include "app/Vorlekabt.h"
#include "app/Vorlekun.h"
#include "platform/Application.h"

int main(int argc, char** argv) {
  TApplication app(argc, argv);
  Form1 = new TForm1;
  AboutBox = new TAboutBox;
  Form1->ShowAtStartUp();
  return app.exec();
}

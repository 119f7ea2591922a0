#include "app/CommandLine.h"
#include "app/DesktopParts.h"
#include "app/Language.h"
#include "app/RecoverySignals.h"
#include "app/Vorlekabt.h"
#include "app/Vorlekun.h"
#include "platform/qt/Application.h"

int main(int argc, char** argv) {
  // Help, the version and a wrong command line need no display; they speak
  // the saved interface language too.
  const CommandLine line = ParseCommandLine(argc, argv);
  if (line.action != CommandLine::Action::Run) return FinishWithoutWindow(line);
  TApplication app(argc, argv);
  InstallLanguage(SavedLanguage());
  Form1 = new TForm1;
  AboutBox = new TAboutBox;
  if (!line.file.empty()) Form1->OpenAtStartUp(line.file);
  Form1->ShowAtStartUp();
  EndGracefullyOnSignals(Form1, [] { Form1->desktop().WriteRecoveryAtExit(); });
  return app.exec();
}

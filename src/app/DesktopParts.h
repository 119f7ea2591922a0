#pragma once
#include <memory>

class ExportItems;
class PrintItems;
class QAction;
class RecentFilesMenu;
class RecoveryKeeper;
class TForm1;
class UndoItems;

// What makes the main window work like the desktop programs people know:
// undo and redo, the recovery file, recent files, export and print. Each
// part puts its menu items in place and hangs on the presenter's commits.
class DesktopParts {
 public:
  explicit DesktopParts(TForm1& form);
  ~DesktopParts();

  UndoItems& undo() { return *undo_; }
  RecoveryKeeper& recovery() { return *recovery_; }
  RecentFilesMenu& recent() { return *recent_; }
  ExportItems& exporter() { return *export_; }
  PrintItems& printer() { return *print_; }

  // The recovery file brought up to date as the program ends.
  void WriteRecoveryAtExit();

 private:
  std::unique_ptr<UndoItems> undo_;
  std::unique_ptr<RecentFilesMenu> recent_;
  std::unique_ptr<RecoveryKeeper> recovery_;
  std::unique_ptr<ExportItems> export_;
  std::unique_ptr<PrintItems> print_;
};

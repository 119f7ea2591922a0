#include "app/DesktopParts.h"

#include <QAction>
#include <QApplication>
#include <QMenu>

#include "app/ExportChart.h"
#include "app/PrintPage.h"
#include "app/RecentFiles.h"
#include "app/RecoveryKeeper.h"
#include "app/UndoItems.h"
#include "app/Vorlekun.h"

// The file menu becomes: Nieuw, Openen, Recente schema's, Bewaren, Vorig
// ontwerp herstellen; Exporteren als afbeelding..., Afdrukken...,
// Afdrukvoorbeeld; then Stoppen.
DesktopParts::DesktopParts(TForm1& form)
    : undo_(std::make_unique<UndoItems>(form)),
      recent_(std::make_unique<RecentFilesMenu>(form, form.Bewaren)),
      recovery_(std::make_unique<RecoveryKeeper>(form, RecoveryKeeper::DefaultFolder(), form.N1)) {
  // The end of the program, and the end of the session at a logout.
  form.Bestand1->insertSeparator(form.N1);
  export_ = std::make_unique<ExportItems>(form, form.N1);
  print_ = std::make_unique<PrintItems>(form, form.N1);
  RecoveryKeeper* recovery = recovery_.get();
  QObject::connect(qApp, &QCoreApplication::aboutToQuit, recovery, [recovery] { recovery->WriteAtExit(); });
  QObject::connect(qApp, &QGuiApplication::commitDataRequest, recovery,
                   [recovery] { recovery->WriteAtExit(); });
}

// The parts go before the form's presenter, which calls them on every commit.
DesktopParts::~DesktopParts() { WriteRecoveryAtExit(); }

void DesktopParts::WriteRecoveryAtExit() { recovery_->WriteAtExit(); }

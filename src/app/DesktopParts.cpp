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

namespace {

// The item after this one in its menu.
QAction* After(QMenu* menu, QAction* item) {
  const QList<QAction*> items = menu->actions();
  const qsizetype at = items.indexOf(item);
  return at >= 0 && at + 1 < items.size() ? items[at + 1] : nullptr;
}

}  // namespace

// The file menu becomes: Nieuw, Openen, Recente schema's, Opslaan, Bewaren, Vorig
// ontwerp herstellen, the items other features put there; Exporteren als
// afbeelding..., Afdrukken…, Afdrukvoorbeeld; then Stoppen.
DesktopParts::DesktopParts(TForm1& form)
    : undo_(std::make_unique<UndoItems>(form)),
      recent_(std::make_unique<RecentFilesMenu>(form, form.Opslaan1)),
      recovery_(std::make_unique<RecoveryKeeper>(form, RecoveryKeeper::DefaultFolder(),
                                                 After(form.Bestand1, form.Bewaren))) {
  form.Bestand1->insertSeparator(form.N1);
  export_ = std::make_unique<ExportItems>(form, form.N1);
  print_ = std::make_unique<PrintItems>(form, form.N1);
  // The end of the program, and the end of the session at a logout.
  RecoveryKeeper* recovery = recovery_.get();
  QObject::connect(qApp, &QCoreApplication::aboutToQuit, recovery, [recovery] { recovery->WriteAtExit(); });
  QObject::connect(qApp, &QGuiApplication::commitDataRequest, recovery,
                   [recovery] { recovery->WriteAtExit(); });
}

// The parts go before the form's presenter, which calls them on every commit.
DesktopParts::~DesktopParts() { WriteRecoveryAtExit(); }

void DesktopParts::WriteRecoveryAtExit() { recovery_->WriteAtExit(); }

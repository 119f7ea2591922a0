#include "app/UndoItems.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "app/Retranslation.h"
#include "app/Vorlekun.h"
#include "design/StepLabels.h"

namespace {

// Actions are told only of a real change: every new text relays the menu out.
void Show(QAction* item, const QString& text, bool enabled) {
  if (item->text() != text) item->setText(text);
  if (item->isEnabled() != enabled) item->setEnabled(enabled);
}

QString FromCore(const std::string& text) { return QString::fromLatin1(text.data(), qsizetype(text.size())); }

}  // namespace

UndoItems::UndoItems(TForm1& form) : QObject(&form), form_(form) {
  menu_ = new QMenu(tr("Be&werken"), &form);
  menu_->setObjectName(QStringLiteral("Bewerken1"));
  QMenuBar* bar = form.menuBar();
  const QList<QAction*> menus = bar->actions();
  // Right after "Bestand".
  const int after = menus.indexOf(form.Bestand1->menuAction());
  if (after >= 0 && after + 1 < menus.size())
    bar->insertMenu(menus[after + 1], menu_);
  else
    bar->addMenu(menu_);
  undo_ = menu_->addAction(tr("&Ongedaan maken"));
  undo_->setObjectName(QStringLiteral("Ongedaan1"));
  undo_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  redo_ = menu_->addAction(tr("Op&nieuw"));
  redo_->setObjectName(QStringLiteral("Opnieuw1"));
  redo_->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  // The shortcuts work wherever the focus is in the window.
  form.addAction(undo_);
  form.addAction(redo_);
  Presenter& presenter = form.presenter();
  connect(undo_, &QAction::triggered, this,
          [this, &presenter] { form_.Run([&presenter] { presenter.Undo(); }); });
  connect(redo_, &QAction::triggered, this,
          [this, &presenter] { form_.Run([&presenter] { presenter.Redo(); }); });
  presenter.AddCommitListener([this](Presenter::Change) { Update(); });
  ShowTranslated(&form, [this] {
    menu_->setTitle(tr("Be&werken"));
    Update();
  });
}

void UndoItems::Update() {
  const design::History& history = form_.presenter().History();
  // The labels are built anew each time, in the interface language.
  const auto label = [](const design::History::StepName& name) {
    return FromCore(design::StepLabel(name.kind, name.position));
  };
  const auto undo = history.UndoName(), redo = history.RedoName();
  Show(undo_, undo ? tr("&Ongedaan maken: %1").arg(label(*undo)) : tr("&Ongedaan maken"), history.CanUndo());
  Show(redo_, redo ? tr("Op&nieuw: %1").arg(label(*redo)) : tr("Op&nieuw"), history.CanRedo());
}

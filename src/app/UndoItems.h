#pragma once
#include <QObject>

class QAction;
class QMenu;
class TForm1;

// The menu "Bewerken" with "Ongedaan maken" and "Opnieuw": each names the
// step it would take back or do again, and is disabled with its plain text
// when there is none.
class UndoItems : public QObject {
  Q_OBJECT
 public:
  // Puts the menu after "Bestand" and follows every commit of the form's
  // presenter.
  explicit UndoItems(TForm1& form);

  QMenu* menu() const { return menu_; }
  QAction* undo() const { return undo_; }
  QAction* redo() const { return redo_; }

  // The items' texts and states as the history stands now.
  void Update();

 private:
  TForm1& form_;
  QMenu* menu_;
  QAction* undo_;
  QAction* redo_;
};

#pragma once
#include <QDialog>
#include <optional>

#include "presenter/MatchRows.h"

class QMenu;
class QPushButton;
class QTableWidget;
class QVBoxLayout;
class TForm1;

// The list of every L-network that matches the current load, one row a
// network (MatchTable); "Toepassen" (MatchApply) or a double click on a row
// takes the chosen one, Escape or "Annuleren" takes none. A click on a
// column's header sorts by it, numbers as numbers.
class MatchDialog : public QDialog {
  Q_OBJECT
 public:
  explicit MatchDialog(const MatchList& list, QWidget* parent = nullptr);

  // The network of the selected row; none while no row with one is selected.
  std::optional<MatchSolution> ChosenSolution() const;

 private:
  void AddHeading();
  void AddTable();
  void AddButtons();
  void FillRows();
  void ShowReason();
  std::optional<MatchSolution> SolutionInRow(int row) const;

  MatchList list_;
  QVBoxLayout* layout_ = nullptr;
  QTableWidget* table_ = nullptr;
  QPushButton* apply_ = nullptr;
};

// The menu item "&Aanpassen…" (Aanpassen1, Ctrl+M): the dialog on the
// window's design, and the network chosen applied as one change.
void CreateMatchMenuItems(TForm1& form, QMenu* ontwerp);
void AanpassenClick(TForm1& form);

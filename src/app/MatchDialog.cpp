#include "app/MatchDialog.h"

#include <QAction>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "app/MatchExtras.h"
#include "app/Vorlekun.h"

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("Vorlek", text); }
QString FromCore(const std::string& text) { return QString::fromLatin1(text.data(), qsizetype(text.size())); }

// A cell that sorts by a group first (a unit, or the text itself) and then
// by a number, so that 9.5 comes before 10.2 and pF apart from uH.
class SortedItem : public QTableWidgetItem {
 public:
  SortedItem(const std::string& text, const std::string& group, double number)
      : QTableWidgetItem(FromCore(text)), group_(FromCore(group)), number_(number) {}

  bool operator<(const QTableWidgetItem& other) const override {
    const auto* sorted = dynamic_cast<const SortedItem*>(&other);
    if (sorted == nullptr) return QTableWidgetItem::operator<(other);
    if (group_ != sorted->group_) return group_ < sorted->group_;
    return number_ < sorted->number_;
  }

 private:
  QString group_;
  double number_;
};

struct Column {
  QString header;
  std::function<QTableWidgetItem*(const MatchRow&)> cell;
};

QTableWidgetItem* TextCell(const std::string& text) { return new SortedItem(text, text, 0); }

QTableWidgetItem* NumberCell(const std::string& text, double number) {
  auto* item = new SortedItem(text, "", number);
  item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return item;
}

// Position 1 or 2 of a list of parts: its kind or its value; empty where the
// network has no element there.
QTableWidgetItem* KindCell(const std::vector<MatchPart>& parts, std::size_t i) {
  return TextCell(i < parts.size() ? parts[i].kind : "");
}

QTableWidgetItem* ValueCell(const std::vector<MatchPart>& parts, std::size_t i) {
  if (i >= parts.size()) return NumberCell("", 0);
  auto* item = new SortedItem(parts[i].value, parts[i].unit, parts[i].number);
  item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return item;
}

std::vector<Column> ColumnsOf(const MatchList& list) {
  std::vector<Column> columns = {
      {Tr("Schakeling"), [](const MatchRow& r) { return TextCell(r.topology); }},
      {Tr("Positie 1"), [](const MatchRow& r) { return KindCell(r.parts, 0); }},
      {Tr("Waarde 1"), [](const MatchRow& r) { return ValueCell(r.parts, 0); }},
      {Tr("Positie 2"), [](const MatchRow& r) { return KindCell(r.parts, 1); }},
      {Tr("Waarde 2"), [](const MatchRow& r) { return ValueCell(r.parts, 1); }},
  };
  if (list.standardSeries) {
    const QString series = FromCore(ESeriesName(*list.standardSeries));
    columns.push_back({Tr("Standaardwaarde 1 (%1)").arg(series),
                       [](const MatchRow& r) { return ValueCell(r.standardParts, 0); }});
    columns.push_back({Tr("Standaardwaarde 2 (%1)").arg(series),
                       [](const MatchRow& r) { return ValueCell(r.standardParts, 1); }});
    columns.push_back({Tr("SWR met standaardwaarden"),
                       [](const MatchRow& r) { return NumberCell(r.standardSwr, r.standardSwrNumber); }});
  }
  if (list.hasBandwidth) {
    columns.push_back({Tr("Bandbreedte (MHz)"), [](const MatchRow& r) {
                         // Rows without a bandwidth go last.
                         return NumberCell(r.bandwidth, r.bandwidthNumber.value_or(
                                                            std::numeric_limits<double>::infinity()));
                       }});
  }
  return columns;
}

}  // namespace

MatchDialog::MatchDialog(const MatchList& list, QWidget* parent) : QDialog(parent), list_(list) {
  setObjectName(QStringLiteral("MatchDialog"));
  setWindowTitle(Tr("Aanpassen"));
  layout_ = new QVBoxLayout(this);
  layout_->setSizeConstraint(QLayout::SetMinimumSize);
  AddHeading();
  AddTable();
  AddButtons();
}

void MatchDialog::AddHeading() {
  auto* load = new QLabel(Tr("Belasting %1 bij %2 MHz, Z n %3 ohm")
                              .arg(FromCore(list_.load), FromCore(list_.frequency), FromCore(list_.znorm)),
                          this);
  load->setObjectName(QStringLiteral("MatchLoad"));
  auto* where = new QLabel(
      Tr("Toepassen zet het netwerk in positie 1 (bij de belasting) en 2; de andere posities worden geen."),
      this);
  where->setObjectName(QStringLiteral("MatchPositions"));
  layout_->addWidget(load);
  layout_->addWidget(where);
}

void MatchDialog::AddTable() {
  table_ = new QTableWidget(this);
  table_->setObjectName(QStringLiteral("MatchTable"));
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
  table_->verticalHeader()->hide();
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  if (list_.rows.empty())
    ShowReason();
  else
    FillRows();
  // All columns in view where the screen is wide enough.
  const int wanted = table_->sizeHint().width();
  table_->setMinimumWidth(std::min(wanted, screen()->availableGeometry().width() * 9 / 10));
  layout_->addWidget(table_);
  connect(table_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
    if (!SolutionInRow(row)) return;
    table_->selectRow(row);
    accept();
  });
}

void MatchDialog::FillRows() {
  const std::vector<Column> columns = ColumnsOf(list_);
  table_->setColumnCount(static_cast<int>(columns.size()));
  table_->setRowCount(static_cast<int>(list_.rows.size()));
  for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
    table_->setHorizontalHeaderItem(c, new QTableWidgetItem(columns[static_cast<std::size_t>(c)].header));
    for (int r = 0; r < table_->rowCount(); ++r)
      table_->setItem(r, c,
                      columns[static_cast<std::size_t>(c)].cell(list_.rows[static_cast<std::size_t>(r)]));
  }
  // The row knows its network, wherever sorting puts it.
  for (int r = 0; r < table_->rowCount(); ++r) table_->item(r, 0)->setData(Qt::UserRole, r);
  QHeaderView* header = table_->horizontalHeader();
  header->setSectionsClickable(true);
  header->setSortIndicatorShown(true);
  // The networks stay in their order until a header is clicked.
  header->setSortIndicator(-1, Qt::AscendingOrder);
  connect(header, &QHeaderView::sortIndicatorChanged, this, [this](int column, Qt::SortOrder order) {
    if (column >= 0) table_->sortItems(column, order);
  });
  table_->selectRow(0);
}

// No network: the reason fills the one row, and nothing can be applied.
void MatchDialog::ShowReason() {
  table_->setColumnCount(1);
  table_->setRowCount(1);
  table_->horizontalHeader()->hide();
  auto* reason = new QTableWidgetItem(FromCore(list_.reason));
  reason->setFlags(Qt::ItemIsEnabled);
  table_->setItem(0, 0, reason);
}

void MatchDialog::AddButtons() {
  apply_ = new QPushButton(Tr("&Toepassen"), this);
  apply_->setObjectName(QStringLiteral("MatchApply"));
  apply_->setDefault(true);
  auto* cancel = new QPushButton(Tr("&Annuleren"), this);
  cancel->setObjectName(QStringLiteral("MatchCancel"));
  connect(apply_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  const auto enableApply = [this] { apply_->setEnabled(ChosenSolution().has_value()); };
  connect(table_, &QTableWidget::itemSelectionChanged, this, enableApply);
  enableApply();
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(apply_);
  buttons->addWidget(cancel);
  layout_->addLayout(buttons);
}

std::optional<MatchSolution> MatchDialog::SolutionInRow(int row) const {
  if (list_.rows.empty() || row < 0 || row >= table_->rowCount()) return std::nullopt;
  const QTableWidgetItem* first = table_->item(row, 0);
  if (first == nullptr) return std::nullopt;
  const int index = first->data(Qt::UserRole).toInt();
  return list_.rows.at(static_cast<std::size_t>(index)).solution;
}

std::optional<MatchSolution> MatchDialog::ChosenSolution() const {
  const QList<QTableWidgetSelectionRange> ranges = table_->selectedRanges();
  if (ranges.size() != 1 || ranges.first().rowCount() != 1) return std::nullopt;
  return SolutionInRow(ranges.first().topRow());
}

void CreateMatchMenuItems(TForm1& form, QMenu* ontwerp) {
  QAction* aanpassen = ontwerp->addAction(Tr("&Aanpassen…"));
  aanpassen->setObjectName(QStringLiteral("Aanpassen1"));
  aanpassen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
  form.addAction(aanpassen);  // its shortcut works wherever the focus is in the window
  QObject::connect(aanpassen, &QAction::triggered, &form,
                   [&form] { form.Run([&form] { AanpassenClick(form); }); });
}

void AanpassenClick(TForm1& form) {
  Presenter& presenter = form.presenter();
  MatchDialog dialog(ListMatches(presenter.CurrentDesign(), CurrentMatchExtras(presenter)), &form);
  const bool accepted = dialog.exec() == QDialog::Accepted;
  form.activateWindow();  // the focus comes back even without a window manager
  if (!accepted) return;
  if (const auto solution = dialog.ChosenSolution()) presenter.ApplyMatchingNetwork(*solution);
}

// The matching dialog on a laptop's screen of 1366 x 768: with a standard
// series and the bandwidth it shows its widest table, and every column is in
// view at once, without a horizontal scroll bar, inside the screen.
#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>
#include <QWindow>

#include "app/MatchDialog.h"
#include "app/support/FormFixture.h"
#include "hidpi/Screens.h"
#include "platform/qt/PaintBox.h"

namespace {

class MatchDialogScreen : public FormFixture {
 protected:
  // The window on the screen with the load 25 - j50 ohm entered.
  void StartOn(QScreen* screen) {
    ASSERT_NE(screen, nullptr);
    form->windowHandle()->setScreen(screen);
    form->move(screen->geometry().topLeft());
    Settle();
    ASSERT_EQ(form->screen(), screen);
    answer.Type(QStringLiteral("25")).Type(QStringLiteral("-50"));
    QTest::mouseClick(Get<PaintBox>("ZlBox"), Qt::LeftButton);
    Settle();
  }
  static int CellsWidth(QTableWidget* table, int column) {
    return static_cast<const QAbstractItemView*>(table)->sizeHintForColumn(column);
  }
};

// A laptop's 1366 pixels take every column at its width; 1280 pixels too,
// with the networks' descriptions in the first column on two lines.
TEST_F(MatchDialogScreen, EveryColumnFitsAScreenOf1366Or1280WithAStandardSeries) {
  const struct {
    TestScreen screen;
    bool firstOnTwoLines;
  } rows[] = {{TestScreen::Laptop, false}, {TestScreen::Sxga, true}};
  for (const auto& r : rows) {
    QScreen* screen = ScreenOf(r.screen);
    SCOPED_TRACE(Text(screen->name()));
    StartOn(screen);
    for (ESeries series : {ESeries::kE12, ESeries::kE96}) {
      SCOPED_TRACE(static_cast<int>(series));
      const MatchExtras extras{series,
                               [](const Design& d) -> std::optional<double> { return d.Value(1) * 100; }};
      MatchDialog dialog(form->presenter().CurrentDesign(), extras, form);
      dialog.show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
      Settle();
      ASSERT_EQ(dialog.screen(), screen);
      auto* table = child<QTableWidget>(&dialog, "MatchTable");
      ASSERT_EQ(table->columnCount(), 9);
      EXPECT_TRUE(screen->availableGeometry().contains(dialog.frameGeometry()))
          << Text(dialog.frameGeometry());
      EXPECT_FALSE(table->horizontalScrollBar()->isVisible());
      EXPECT_FALSE(table->verticalScrollBar()->isVisible());
      const QHeaderView* header = table->horizontalHeader();
      const int last = table->columnCount() - 1;
      EXPECT_LE(header->sectionViewportPosition(last) + header->sectionSize(last),
                table->viewport()->width());
      // Each column wide enough for its header, and for its cells on one line
      // but the first.
      for (int c = 0; c < table->columnCount(); ++c) {
        SCOPED_TRACE(Text(table->horizontalHeaderItem(c)->text()));
        EXPECT_GE(header->sectionSize(c), header->sectionSizeHint(c));
        if (c > 0 || !r.firstOnTwoLines) {
          EXPECT_GE(header->sectionSize(c), CellsWidth(table, c));
        }
      }
      // The first column narrower than its texts only where they take two
      // lines, which the rows have room for.
      EXPECT_EQ(header->sectionSize(0) < CellsWidth(table, 0), r.firstOnTwoLines);
      EXPECT_GE(table->rowHeight(0), 2 * table->fontMetrics().height());
      dialog.reject();
    }
    TearDown();
    Start();
  }
}

// On a screen of 800 pixels the long headers go onto two lines and the dialog
// stays within the screen; the scroll bar shows the rest.
TEST_F(MatchDialogScreen, OnANarrowScreenTheLongHeadersTakeTwoLines) {
  QScreen* plain = ScreenOf(TestScreen::Plain);
  StartOn(plain);
  const MatchExtras extras{ESeries::kE12,
                           [](const Design& d) -> std::optional<double> { return d.Value(1) * 100; }};
  MatchDialog dialog(form->presenter().CurrentDesign(), extras, form);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  Settle();
  auto* table = child<QTableWidget>(&dialog, "MatchTable");
  EXPECT_LE(dialog.frameGeometry().width(), plain->availableGeometry().width());
  QStringList broken;
  for (int c = 0; c < table->columnCount(); ++c)
    if (table->horizontalHeaderItem(c)->text().contains(QLatin1Char('\n')))
      broken << table->horizontalHeaderItem(c)->text();
  EXPECT_EQ(Text(broken), Text(QStringList({"Standaardwaarde\n1 (E12)", "Standaardwaarde\n2 (E12)",
                                            "SWR met\nstandaardwaarden", "Bandbreedte\n(MHz)"})));
  // Two lines of the first column would not make it fit: its texts stay on one.
  EXPECT_GE(table->columnWidth(0), CellsWidth(table, 0));
  EXPECT_EQ(table->rowHeight(0), table->verticalHeader()->defaultSectionSize());
  EXPECT_TRUE(table->horizontalScrollBar()->isVisible());
}

}  // namespace

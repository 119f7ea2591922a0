// The menus "Beeld" and "Standaardwaarden" on the real window: their items,
// the settings that keep them, and what they change, with real dialogs.
#include <QAction>
#include <QActionGroup>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>

#include "app/support/ChartMouse.h"
#include "app/support/FormFixture.h"
#include "platform/qt/PaintBox.h"

namespace {

QSettings Settings() { return QSettings(QStringLiteral("Vorlek"), QStringLiteral("Vorlek")); }

class FormOptions : public FormFixture {
 protected:
  void TearDown() override {
    FormFixture::TearDown();
    Settings().clear();  // the next test starts with every option off
  }
  // The forms made again, as the next start of the program makes them.
  void Restart() {
    FormFixture::TearDown();
    Start();
  }
  std::string Row(const char* name) { return Text(Get<QLineEdit>(name)->text()); }
  // Position 1 stepped to a kind by clicks on its box, and selected.
  void Choose(int kind) {
    for (int k = 1; k < kind; ++k) QTest::mouseClick(Get<PaintBox>("PaintBox1"), Qt::LeftButton);
    Settle();
  }
  void EnterOnRow1() { QTest::keyClick(Get<QLineEdit>("Edit1"), Qt::Key_Return); }
};

TEST_F(FormOptions, MenusAndTheirItemsAllOffAtFirst) {
  auto* beeld = Get<QMenu>("Beeld1");
  QAction* losses = Get<QAction>("Verliezen1");
  EXPECT_TRUE(beeld->actions().contains(losses));
  EXPECT_EQ(Text(losses->text()), "&Verliezen");
  EXPECT_TRUE(losses->isCheckable());
  EXPECT_FALSE(losses->isChecked());

  const char* names[] = {"ESerieGeen", "ESerie6", "ESerie12", "ESerie24", "ESerie48", "ESerie96"};
  const char* captions[] = {"&Geen", "E&6", "E&12", "E&24", "E&48", "E&96"};
  const QList<QAction*> series = Get<QMenu>("Standaardwaarden1")->actions();
  ASSERT_EQ(series.size(), 6);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(Text(series[i]->objectName()), names[i]);
    EXPECT_EQ(Text(series[i]->text()), captions[i]);
    EXPECT_TRUE(series[i]->isCheckable());
    EXPECT_EQ(series[i]->isChecked(), i == 0) << names[i];
    ASSERT_NE(series[i]->actionGroup(), nullptr);
    EXPECT_TRUE(series[i]->actionGroup()->isExclusive());
  }
  EXPECT_FALSE(form->presenter().CurrentOptions().losses);
  EXPECT_FALSE(form->presenter().CurrentOptions().standardValues);
  EXPECT_TRUE(Settings().allKeys().isEmpty());
}

TEST_F(FormOptions, SettingsKeepTheChoicesForTheNextStart) {
  Get<QAction>("Verliezen1")->trigger();
  Get<QAction>("ESerie24")->trigger();
  EXPECT_TRUE(form->presenter().CurrentOptions().losses);
  EXPECT_EQ(form->presenter().CurrentOptions().standardValues, ESeries::kE24);
  EXPECT_EQ(Settings().value(QStringLiteral("Beeld/Verliezen")).toBool(), true);
  EXPECT_EQ(Text(Settings().value(QStringLiteral("Standaardwaarden/Reeks")).toString()), "E24");
  EXPECT_FALSE(Get<QAction>("ESerieGeen")->isChecked());
  Restart();
  EXPECT_TRUE(Get<QAction>("Verliezen1")->isChecked());
  EXPECT_TRUE(Get<QAction>("ESerie24")->isChecked());
  EXPECT_TRUE(form->presenter().CurrentOptions().losses);
  EXPECT_EQ(form->presenter().CurrentOptions().standardValues, ESeries::kE24);
  // Back to none, and a setting this program does not know counts as none.
  Get<QAction>("Verliezen1")->trigger();
  Get<QAction>("ESerieGeen")->trigger();
  EXPECT_EQ(Settings().value(QStringLiteral("Beeld/Verliezen")).toBool(), false);
  Settings().setValue(QStringLiteral("Standaardwaarden/Reeks"), QStringLiteral("E3"));
  Restart();
  EXPECT_FALSE(Get<QAction>("Verliezen1")->isChecked());
  EXPECT_TRUE(Get<QAction>("ESerieGeen")->isChecked());
  EXPECT_FALSE(form->presenter().CurrentOptions().standardValues);
}

TEST_F(FormOptions, QBoxAfterTheValueAndTheLossAsHint) {
  Get<QAction>("Verliezen1")->trigger();
  answer.Type("25").Type("-50");
  QTest::mouseClick(Get<PaintBox>("ZlBox"), Qt::LeftButton);
  Settle();
  Choose(kSeriesInductor);
  answer.ClearSeen();
  // 119.4 nH in the box of microhenry.
  answer.Type(QStringLiteral("119.4n")).Type(QStringLiteral("15"));
  EnterOnRow1();
  Settle();
  ASSERT_EQ(answer.Seen().size(), 2u);
  EXPECT_EQ(Text(answer.Seen()[1].title), "Q (leeg = verliesvrij)");
  EXPECT_EQ(Text(answer.Seen()[1].text), "Geef (nieuwe) waarde");
  EXPECT_EQ(Text(answer.Seen()[1].value), "");
  EXPECT_EQ(Row("Edit1"), " Serie spoel 0.1194 uH  Q 15");
  EXPECT_EQ(Text(Get<QLineEdit>("Edit5")->toolTip()).substr(0, 25), "Verlies in de onderdelen ");
  // A Q that is no number is refused with the program's message; the value
  // is typed with the Greek mu.
  answer.ClearSeen();
  answer.Type(QStringLiteral("4.7\u03BCH")).Type(QStringLiteral("nul")).Press(QMessageBox::Ok);
  EnterOnRow1();
  Settle();
  ASSERT_EQ(answer.Seen().size(), 3u);
  EXPECT_EQ(Text(answer.Seen()[1].value), "15");
  EXPECT_EQ(Text(answer.Seen()[2].text), "Dit is geen goede waarde voor de Q");
  EXPECT_EQ(answer.Seen()[2].icon, QMessageBox::Warning);
  EXPECT_EQ(Row("Edit1"), " Serie spoel 4.7 uH  Q 15");
  // Off: the row and the readouts as without losses.
  Get<QAction>("Verliezen1")->trigger();
  EXPECT_EQ(Row("Edit1"), " Serie spoel 4.7 uH");
  EXPECT_EQ(Text(Get<QLineEdit>("Edit5")->toolTip()), "");
}

TEST_F(FormOptions, ClickPlacesTheStandardValue) {
  Get<QAction>("ESerie12")->trigger();
  answer.Type(QStringLiteral("50")).Type(QStringLiteral("0"));
  QTest::mouseClick(Get<PaintBox>("ZlBox"), Qt::LeftButton);
  Settle();
  Choose(kSeriesResistor);
  auto* chart = Get<PaintBox>("SmithPbox");
  // 2k2 in the resistor's box, with the ohm sign.
  answer.Type(QStringLiteral("2k2\u2126"));
  EnterOnRow1();
  Settle();
  EXPECT_EQ(Row("Edit1"), " Serie weerstand 2200 ohm");
  // 84 ohm ask 34 ohm after the load's 50: 33 in E12.
  ClickAt(chart, PixelOf(form->presenter(), 84, 0));
  Settle();
  EXPECT_EQ(Row("Edit1"), " Serie weerstand 33 ohm");
}

// The matching dialog rounds its networks to the series chosen here too.
TEST_F(FormOptions, MatchingDialogShowsTheChosenSeries) {
  Get<QAction>("ESerie12")->trigger();
  answer.Type(QStringLiteral("25")).Type(QStringLiteral("-50"));
  QTest::mouseClick(Get<PaintBox>("ZlBox"), Qt::LeftButton);
  Settle();
  QStringList headers;
  answer.Do(QStringLiteral("read the headers"), [&headers](QWidget* dialog) {
    auto* table = child<QTableWidget>(dialog, "MatchTable");
    // A narrow screen breaks the long headers onto two lines.
    for (int c = 0; c < table->columnCount(); ++c)
      headers << table->horizontalHeaderItem(c)->text().replace(QLatin1Char('\n'), QLatin1Char(' '));
    QTest::mouseClick(child<QPushButton>(dialog, "MatchCancel"), Qt::LeftButton);
  });
  Get<QAction>("Aanpassen1")->trigger();
  Settle();
  EXPECT_TRUE(headers.contains(QStringLiteral("Standaardwaarde 1 (E12)"))) << Text(headers.join('|'));
}

}  // namespace

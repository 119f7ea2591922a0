// Undo and redo in the real window: the menu "Bewerken" with its keys, every
// kind of step taken back and done again with the chart's pixels and every
// field exactly as they were, and a long random session undone to the start.
#include <QAction>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <functional>
#include <random>

#include "app/support/ChartMouse.h"
#include "app/support/FormFixture.h"
#include "platform/qt/PaintBox.h"

namespace {

// Everything the window shows of a design.
struct WindowPicture {
  QStringList fields;
  QString caption;
  int bar = 0;
  QImage chart;
  QList<QImage> tiles;
  // Which of "Belasting uit meting…" and "Meting loslaten" can be chosen.
  QList<bool> measurementItems;
  bool operator==(const WindowPicture&) const = default;
};

std::string Describe(const WindowPicture& p) {
  return Text(p.fields) + " caption '" + Text(p.caption) + "' bar " + std::to_string(p.bar) +
         " measurement items " + std::to_string(p.measurementItems.value(0)) +
         std::to_string(p.measurementItems.value(1));
}

class UndoForm : public FormFixture {
 public:
  // The steps of the tables act through these.
  using FormFixture::answer;
  using FormFixture::form;
  using FormFixture::Get;
  using FormFixture::Settle;

  QAction* Undo() { return Get<QAction>("Ongedaan1"); }
  QAction* Redo() { return Get<QAction>("Opnieuw1"); }

  // As a repaint shows it; the mouse readouts show the mouse, not the design.
  WindowPicture Picture() {
    WindowPicture p;
    for (const char* name :
         {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "SWRedit", "FoEdit", "FreqText", "ZnEdit"})
      p.fields << Get<QLineEdit>(name)->text();
    p.caption = form->windowTitle();
    p.bar = Get<QScrollBar>("ScrollBar1")->value();
    p.chart = Get<PaintBox>("SmithPbox")->image().copy();
    for (const char* box : {"PaintBox1", "PaintBox2", "PaintBox3"})
      p.tiles << Get<PaintBox>(box)->image().copy();
    for (const char* item : {"MetingOpenen1", "MetingLoslaten1"})
      p.measurementItems << Get<QAction>(item)->isEnabled();
    return p;
  }
  WindowPicture Repainted() {
    form->RepaintNow();
    Settle();
    return Picture();
  }
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : form;
    QTest::keyClick(target, key, modifiers);
    Settle();
  }
  void Click(const char* name, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(Get<QWidget>(name), button);
    Settle();
  }
  void EnterRow(const char* row, std::initializer_list<const char*> answers) {
    for (const char* a : answers) answer.Type(QString::fromLatin1(a));
    Get<QLineEdit>(row)->setFocus();
    QTest::keyClick(Get<QLineEdit>(row), Qt::Key_Return);
    Settle();
  }
  void Button(const char* name, const char* typed) {
    answer.Type(QString::fromLatin1(typed));
    Click(name);
  }
  // The manual's example: 25 - j50 ohm, a series inductor and a parallel capacitor.
  void Prepare() {
    answer.Type("25").Type("-50");
    Click("ZlBox");
    for (int k = 0; k < 4; ++k) Click("PaintBox1");
    EnterRow("Edit1", {"0.1194"});
    for (int k = 0; k < 2; ++k) Click("PaintBox2");
    EnterRow("Edit2", {"31.83"});
  }
};

TEST_F(UndoForm, MenuAfterBestandWithItsKeys) {
  const QList<QAction*> menus = form->menuBar()->actions();
  ASSERT_GE(menus.size(), 3);
  EXPECT_EQ(menus[1], Get<QMenu>("Bewerken1")->menuAction());
  EXPECT_EQ(Text(menus[1]->text()), "Be&werken");
  EXPECT_EQ(Get<QMenu>("Bewerken1")->actions(), (QList<QAction*>{Undo(), Redo()}));
  EXPECT_EQ(Undo()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
  EXPECT_EQ(Redo()->shortcuts(), (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                                      QKeySequence(Qt::CTRL | Qt::Key_Y)}));
  EXPECT_EQ(Text(Undo()->text()), "&Ongedaan maken");
  EXPECT_EQ(Text(Redo()->text()), "Op&nieuw");
  EXPECT_FALSE(Undo()->isEnabled());
  EXPECT_FALSE(Redo()->isEnabled());

  Click("PaintBox2", Qt::LeftButton);
  EXPECT_EQ(Text(Undo()->text()), "&Ongedaan maken: soort van positie 2");
  EXPECT_TRUE(Undo()->isEnabled());
  // Every key of both items, with the focus on a value row.
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Text(Get<QLineEdit>("Edit2")->text()), " geen");
  EXPECT_EQ(Text(Undo()->text()), "&Ongedaan maken");
  EXPECT_EQ(Text(Redo()->text()), "Op&nieuw: soort van positie 2");
  Key(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Text(Get<QLineEdit>("Edit2")->text()), " Serie condensator");
  Key(Qt::Key_Z, Qt::ControlModifier);
  Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Text(Get<QLineEdit>("Edit2")->text()), " Serie condensator");
  EXPECT_FALSE(Redo()->isEnabled());
}

struct FormStep {
  const char* label;
  std::function<void(UndoForm&)> step;
};

TEST_F(UndoForm, EveryKindOfStepBringsBackThePixelsAndTheFields) {
  QTemporaryDir folder;
  const QString schema = folder.filePath("FILTER.EPN");
  Prepare();
  // A file to open: the same design with another load.
  answer.Type("100").Type("0");
  Click("ZlBox");
  answer.Choose(schema);
  form->Bewaren->trigger();
  Settle();
  // Measured at 50, 100 and 150 MHz against 50 ohm.
  const QString antenna = folder.filePath("antenne.s1p");
  QFile measured(antenna);
  ASSERT_TRUE(measured.open(QIODevice::WriteOnly));
  measured.write("# MHz S RI R 50\n50 -0.6 0\n100 0.2 0.4\n150 0 0\n");
  measured.close();
  const FormStep steps[] = {
      // Ctrl+M, the first network of the dialog, "Toepassen".
      {"automatische aanpassing",
       [](UndoForm& t) {
         t.answer.Do(QStringLiteral("in the matching dialog"), [](QWidget* dialog) {
           auto* table = child<QTableWidget>(dialog, "MatchTable");
           ASSERT_GT(table->rowCount(), 0);
           table->selectRow(0);
           QTest::mouseClick(child<QPushButton>(dialog, "MatchApply"), Qt::LeftButton);
         });
         QTest::keyClick(t.Get<QWidget>("Edit4"), Qt::Key_M, Qt::ControlModifier);
         t.Settle();
       }},
      {"meting",
       [antenna](UndoForm& t) {
         t.answer.Choose(antenna);
         t.form->MetingOpenen1->trigger();
         t.Settle();
       }},
      {"meting",
       [](UndoForm& t) {
         t.form->MetingLoslaten1->trigger();
         t.Settle();
       }},
      {"plaatsen op de kaart",
       [](UndoForm& t) {
         t.Get<QLineEdit>("Edit2")->setFocus();
         ClickAt(t.Get<QWidget>("SmithPbox"), PixelOf(t.form->presenter(), 50, -10));
         t.Settle();
       }},
      {"soort van positie 3", [](UndoForm& t) { t.Click("PaintBox3", Qt::RightButton); }},
      {"waarde van positie 1", [](UndoForm& t) { t.EnterRow("Edit1", {"0.2"}); }},
      {"belasting",
       [](UndoForm& t) {
         t.answer.Type("10").Type("20");
         t.Click("ZlBox");
       }},
      {"Z n", [](UndoForm& t) { t.Button("ZnButton", "75"); }},
      {"frequentie", [](UndoForm& t) { t.Button("FreqButton", "144"); }},
      {"frequentie",
       [](UndoForm& t) {
         for (int k = 0; k < 5; ++k)
           t.Get<QScrollBar>("ScrollBar1")->triggerAction(QAbstractSlider::SliderPageStepAdd);
         t.Settle();
       }},
      {"openen",
       [schema](UndoForm& t) {
         t.answer.Choose(schema);
         t.form->Openen1->trigger();
         t.Settle();
       }},
      {"nieuw",
       [](UndoForm& t) {
         t.form->Nieuw1->trigger();
         t.Settle();
       }},
  };
  for (const FormStep& s : steps) {
    SCOPED_TRACE(s.label);
    const WindowPicture before = Repainted();
    const std::size_t steps = form->presenter().History().UndoCount();
    s.step(*this);
    const WindowPicture after = Repainted();
    ASSERT_FALSE(before == after) << "the step changed nothing";
    EXPECT_EQ(form->presenter().History().UndoCount(), steps + 1) << "one step, however it was made";
    EXPECT_EQ(Text(Undo()->text()), "&Ongedaan maken: " + std::string(s.label));
    Undo()->trigger();
    Settle();
    const WindowPicture undone = Picture();
    EXPECT_TRUE(undone == before) << "before: " << Describe(before) << "\nundone: " << Describe(undone)
                                  << (undone.chart == before.chart ? "" : "\nother chart pixels");
    EXPECT_EQ(Text(Redo()->text()), "Op&nieuw: " + std::string(s.label));
    Redo()->trigger();
    Settle();
    const WindowPicture redone = Picture();
    EXPECT_TRUE(redone == after) << "after: " << Describe(after) << "\nredone: " << Describe(redone)
                                 << (redone.chart == after.chart ? "" : "\nother chart pixels");
  }
}

// A seeded session of a few hundred actions through the window, undone step
// by step, ends exactly as the window started; done again, exactly as the
// session ended.
TEST_F(UndoForm, ALongRandomSessionUndoneEqualsAFreshStart) {
  QTemporaryDir folder;
  const QString schema = folder.filePath("A.EPN");
  Prepare();
  answer.Choose(schema);
  form->Bewaren->trigger();
  Settle();
  while (Undo()->isEnabled()) Undo()->trigger();
  Settle();
  const WindowPicture fresh = Repainted();
  ASSERT_EQ(Text(form->windowTitle()), "Vorlek");

  std::mt19937 random(20261223);
  const auto below = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
  const char* const boxes[] = {"PaintBox1", "PaintBox2", "PaintBox3"};
  const char* const rows[] = {"Edit1", "Edit2", "Edit3"};
  const char* const values[] = {"12", "0.25", "100", "3.3", "47"};
  auto* bar = Get<QScrollBar>("ScrollBar1");
  for (int action = 0; action < 300; ++action) {
    switch (below(10)) {
      case 0:
      case 1:
        Click(boxes[below(3)], below(2) ? Qt::LeftButton : Qt::RightButton);
        break;
      case 2:
      case 3: {
        const int p = below(3);
        const bool line = form->presenter().CurrentDesign().IsLine(p + 1);
        const bool none = form->presenter().CurrentDesign().Kind(p + 1) == kNoElement;
        if (none) break;
        if (line)
          EnterRow(rows[p], {values[below(5)], "75"});
        else
          EnterRow(rows[p], {values[below(5)]});
        break;
      }
      case 4:
        answer.Type(values[below(5)]).Type(below(2) ? "-30" : "20");
        Click("ZlBox");
        break;
      case 5:
        bar->triggerAction(below(2) ? QAbstractSlider::SliderPageStepAdd
                                    : QAbstractSlider::SliderSingleStepSub);
        Settle();
        break;
      case 6:
        Button(below(2) ? "ZnButton" : "FreqButton", below(2) ? "75" : "50");
        break;
      case 7:
        // On the load row: an element's click may be refused with a warning.
        Get<QLineEdit>("Edit4")->setFocus();
        ClickAt(Get<QWidget>("SmithPbox"),
                CentrePixel(form->presenter()) + QPoint(below(60) - 30, below(60) - 30));
        Settle();
        break;
      case 8:
        if (below(4) == 0) {
          form->Nieuw1->trigger();
          Settle();
        }
        break;
      default:
        if (below(3) == 0) {
          answer.Choose(schema);
          form->Openen1->trigger();
          Settle();
        }
        break;
    }
    answer.ClearSeen();
  }
  const WindowPicture ended = Repainted();
  const std::size_t steps = form->presenter().History().UndoCount();
  EXPECT_GT(steps, 150u);
  while (Undo()->isEnabled()) Undo()->trigger();
  Settle();
  const WindowPicture undone = Picture();
  EXPECT_TRUE(undone == fresh) << "fresh: " << Describe(fresh) << "\nundone: " << Describe(undone);
  for (std::size_t k = 0; k < steps; ++k) Redo()->trigger();
  Settle();
  EXPECT_FALSE(Redo()->isEnabled());
  const WindowPicture redone = Picture();
  EXPECT_TRUE(redone == ended) << "ended: " << Describe(ended) << "\nredone: " << Describe(redone);
}

}  // namespace

// Every command has a keyboard path: each item of every menu (and of its
// submenus) has a mnemonic, unique within its menu, and so has every menu of
// the menu bar, in both interface languages.
#include <QMenu>
#include <QMenuBar>
#include <QSet>

#include "app/support/FormFixture.h"

namespace {

// The mnemonic of a caption: the letter after a single "&"; none without one.
QChar MnemonicOf(const QString& caption) {
  for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != QLatin1Char('&')) continue;
    if (caption[i + 1] == QLatin1Char('&')) {
      ++i;
      continue;
    }
    return caption[i + 1].toLower();
  }
  return {};
}

// Every fault of one menu's items, and of its submenus', as "menu: item".
void CheckMenu(const QString& where, const QList<QAction*>& items, QStringList& faults) {
  QHash<QChar, QString> taken;
  for (QAction* a : items) {
    if (a->isSeparator() || !a->isVisible()) continue;
    const QString name = where + QStringLiteral(": ") + a->text();
    const QChar key = MnemonicOf(a->text());
    if (key.isNull() || !key.isLetterOrNumber()) {
      faults << name + QStringLiteral(" has no mnemonic");
    } else if (taken.contains(key)) {
      faults << name + QStringLiteral(" shares Alt+") + key + QStringLiteral(" with ") + taken.value(key);
    } else {
      taken.insert(key, a->text());
    }
    if (a->menu() != nullptr) CheckMenu(name, a->menu()->actions(), faults);
  }
}

class Mnemonics : public FormFixture {
 protected:
  void TearDown() override {
    if (auto* dutch = form->findChild<QAction*>(QStringLiteral("TaalNederlands"))) dutch->trigger();
    FormFixture::TearDown();
  }
  QStringList Faults() {
    QStringList faults;
    CheckMenu(QStringLiteral("menu bar"), form->menuBar()->actions(), faults);
    return faults;
  }
};

TEST_F(Mnemonics, EveryMenuItemHasOneUniqueInItsMenu) {
  ASSERT_GE(form->menuBar()->actions().size(), 6);
  EXPECT_EQ(Text(Faults()), Text(QStringList())) << "in Dutch";
  Menu("TaalEnglish");
  ASSERT_EQ(Text(Get<QMenu>("Bestand1")->title()), "&File");
  EXPECT_EQ(Text(Faults()), Text(QStringList())) << "in English";
}

}  // namespace

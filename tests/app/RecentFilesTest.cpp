// "Recente schema's": the files opened or saved last, newest first, at most
// eight, shown by name with the path as tooltip; a choice opens the file as
// "&Openen" does, and a file that is gone is reported and dropped.
#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>

#include "app/RecentFiles.h"
#include "app/support/FormFixture.h"

namespace {

class RecentFiles : public FormFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    QSettings("Vorlek", "Vorlek").remove(QStringLiteral("Recent"));
    Start();
  }
  void TearDown() override {
    FormFixture::TearDown();
    QSettings("Vorlek", "Vorlek").remove(QStringLiteral("Recent"));
  }
  QMenu* Menu() { return Get<QMenu>("Recent1"); }
  QStringList Names() {
    QStringList names;
    for (QAction* a : Menu()->actions()) names << a->text();
    return names;
  }
  QString Path(const QString& name) const { return folder.filePath(name); }
  void Save(const QString& name) {
    answer.Choose(Path(name));
    form->Bewaren->trigger();
    Settle();
  }
  void Open(const QString& name) {
    answer.Choose(Path(name));
    form->Openen1->trigger();
    Settle();
  }
  std::string Row(const char* name) { return Get<QLineEdit>(name)->text().toStdString(); }

  QTemporaryDir folder;
};

TEST_F(RecentFiles, ASubmenuOfTheFileMenuBeforeOpslaan) {
  const QList<QAction*> items = form->Bestand1->actions();
  EXPECT_EQ(items.indexOf(Menu()->menuAction()) + 1, items.indexOf(form->Opslaan1));
  EXPECT_EQ(Text(Menu()->title()), "&Recente schema's");
  EXPECT_TRUE(Names().isEmpty());
  EXPECT_FALSE(Menu()->menuAction()->isEnabled()) << "nothing to choose yet";
}

TEST_F(RecentFiles, NewestFirstEachOnceAtMostEight) {
  for (int i = 1; i <= 10; ++i) Save(QStringLiteral("S%1.EPN").arg(i));
  Open(QStringLiteral("S3.EPN"));
  EXPECT_EQ(Text(Names()), Text(QStringList{"S3.EPN", "S10.EPN", "S9.EPN", "S8.EPN", "S7.EPN", "S6.EPN",
                                            "S5.EPN", "S4.EPN"}));
  EXPECT_EQ(Text(Menu()->actions().first()->toolTip()), Text(Path("S3.EPN")));
  EXPECT_TRUE(Menu()->toolTipsVisible());
  EXPECT_TRUE(Menu()->menuAction()->isEnabled());
  EXPECT_EQ(recent::Files().size(), recent::kMaxFiles);
}

// A cancelled Save and a file Open refuses are no files used.
TEST_F(RecentFiles, OnlyFilesReallyOpenedOrSaved) {
  Save(QStringLiteral("A.EPN"));
  answer.Cancel();
  form->Bewaren->trigger();
  Settle();
  QFile damaged(Path(QStringLiteral("kapot.EPN")));
  ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
  damaged.write("\r\n[Frequentie]\r\nveel\r\n");
  damaged.close();
  answer.Choose(Path(QStringLiteral("kapot.EPN"))).Press(QMessageBox::Ok);  // the conversion error
  form->Openen1->trigger();
  Settle();
  EXPECT_EQ(Text(Names()), Text(QStringList{"A.EPN"}));
}

TEST_F(RecentFiles, AChoiceOpensTheFileWithoutADialog) {
  answer.Type("25").Type("-50");
  QTest::mouseClick(Get<QWidget>("ZlBox"), Qt::LeftButton);
  Settle();
  Save(QStringLiteral("FILTER.EPN"));
  form->Nieuw1->trigger();
  Settle();
  ASSERT_EQ(Row("Edit4"), "0 + 0 j ohm");
  answer.ClearSeen();
  Menu()->actions().first()->trigger();
  Settle();
  EXPECT_TRUE(answer.Seen().empty()) << "no dialog";
  EXPECT_EQ(Row("Edit4"), " 25 -50 j ohm");
  EXPECT_EQ(Text(form->windowTitle()), "Vorlek " + Text(Path("FILTER.EPN")));
  EXPECT_EQ(Text(Get<QAction>("Ongedaan1")->text()), "&Ongedaan maken: openen");
}

TEST_F(RecentFiles, AFileThatIsGoneIsReportedAndDropped) {
  Save(QStringLiteral("A.EPN"));
  Save(QString::fromUtf8("\xC3\xA9\xC3\xA9n.EPN"));  // a name beyond ASCII keeps its bytes
  ASSERT_EQ(Text(Names()), Text(QStringList{QString::fromUtf8("\xC3\xA9\xC3\xA9n.EPN"), "A.EPN"}));
  ASSERT_TRUE(QFile::remove(Path(QString::fromUtf8("\xC3\xA9\xC3\xA9n.EPN"))));
  answer.ClearSeen();
  answer.Press(QMessageBox::Ok);
  Menu()->actions().first()->trigger();
  Settle();
  ASSERT_EQ(answer.Seen().size(), 1u);
  EXPECT_EQ(Text(answer.Last().text),
            "Het schema " + Text(Path(QString::fromUtf8("\xC3\xA9\xC3\xA9n.EPN"))) +
                " bestaat niet meer; het is uit de lijst van recente schema's gehaald");
  EXPECT_EQ(answer.Last().icon, QMessageBox::Warning);
  QCoreApplication::processEvents();
  EXPECT_EQ(Text(Names()), Text(QStringList{"A.EPN"}));
  EXPECT_EQ(recent::Files(), QList<QByteArray>{QFile::encodeName(Path("A.EPN"))});
}

}  // namespace

// The application object: the decimal separator read at start-up and the
// default error handler.
#include <QProcess>
#include <QTimer>
#include <stdexcept>

#include "app/support/ModalAnswerer.h"
#include "app/support/QtText.h"
#include "platform/Exceptions.h"
#include "platform/qt/Application.h"
#include "platform/qt/DecimalSeparatorOf.h"

namespace {

TEST(DecimalSeparatorOf, OneLatin1CharacterOrThePoint) {
  const struct {
    QLocale locale;
    char separator;
  } rows[] = {
      {QLocale(QLocale::Dutch, QLocale::Netherlands), ','},
      {QLocale(QLocale::English, QLocale::UnitedStates), '.'},
      {QLocale(QLocale::German, QLocale::Germany), ','},
      {QLocale::c(), '.'},
      {QLocale(QLocale::Arabic, QLocale::Egypt), '.'},  // the Arabic separator is no Latin-1 character
      {QLocale(QLocale::Persian, QLocale::Iran), '.'},
  };
  for (const auto& row : rows)
    EXPECT_EQ(DecimalSeparatorOf(row.locale), row.separator) << Text(row.locale.name());
}

// The program reads the separator of the locale it is started in, once.
TEST(StartUp, ReadsTheDecimalSeparatorOfTheSystemLocale) {
  const struct {
    const char* locale;
    const char* printed;
  } rows[] = {{"nl_NL.UTF-8", "[,]"}, {"en_GB.UTF-8", "[.]"}, {"ar_EG.UTF-8", "[.]"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.locale);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(row.locale));
    env.insert(QStringLiteral("VORLEK_PRINT_DECIMAL_SEPARATOR"), QStringLiteral("1"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess child;
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {});
    ASSERT_TRUE(child.waitForFinished(30000));
    EXPECT_EQ(child.exitCode(), 0);
    EXPECT_EQ(child.readAllStandardOutput().trimmed().toStdString(), row.printed);
  }
}

TEST(TApplication, IsTheApplicationWithTheProgramIcon) {
  EXPECT_EQ(Application(), qApp);
  EXPECT_FALSE(QApplication::windowIcon().isNull());
}

TEST(TApplication, HandleExceptionShowsThePlatformsText) {
  ModalAnswerer answer;
  answer.Press(QMessageBox::Ok);
  Application()->HandleException(EConvertError("'\xE9\xE9n' is not a valid floating point value"));
  answer.Finish();
  const SeenDialog box = answer.Last();
  EXPECT_EQ(Text(box.title), "Vorlek");
  EXPECT_EQ(box.icon, QMessageBox::Critical);
  EXPECT_EQ(box.buttons, QMessageBox::Ok);
  EXPECT_EQ(Text(box.text), "'één' is not a valid floating point value");
}

TEST(TApplication, GuardReportsWhatTheHandlerThrows) {
  const struct {
    std::function<void()> handler;
    bool ok;
    const char* message;
  } rows[] = {
      {[] {}, true, nullptr},
      {[] { throw EOverflow(); }, false, "Floating point overflow."},
      {[] { throw std::logic_error("not built yet"); }, false, "not built yet"},
      {[] { throw 42; }, false, "Unknown exception."},
  };
  for (const auto& row : rows) {
    ModalAnswerer answer;
    if (!row.ok) answer.Press(QMessageBox::Ok);
    bool after = false;
    EXPECT_EQ(Application()->Guard([&] {
      row.handler();
      after = true;
    }),
              row.ok);
    answer.Finish();
    EXPECT_EQ(after, row.ok) << "the rest of a failed handler is abandoned";
    if (row.message) {
      EXPECT_EQ(Text(answer.Last().text), row.message);
    } else {
      EXPECT_TRUE(answer.Seen().empty());
    }
  }
}

// An error that leaves any event handler stops at the event loop, is shown
// once it is safe to open a box, and the program goes on.
TEST(TApplication, ErrorsNeverCrossTheEventLoop) {
  ModalAnswerer answer;
  answer.Press(QMessageBox::Ok).Press(QMessageBox::Ok);
  bool laterEventRan = false;
  auto fail = [](const char* text) { return [text] { throw EInOutError(text); }; };
  QTimer::singleShot(0, qApp, fail("Cannot open file a.EPN"));
  QTimer::singleShot(0, qApp, fail("Cannot open file a.EPN"));  // the same again: no second box
  QTimer::singleShot(0, qApp, fail("Cannot create file b.EPN"));
  QTimer::singleShot(0, qApp, [&] { laterEventRan = true; });
  answer.Finish();
  EXPECT_TRUE(laterEventRan);
  ASSERT_EQ(answer.Seen().size(), 2u);
  EXPECT_EQ(Text(answer.Seen()[0].text), "Cannot open file a.EPN");
  EXPECT_EQ(Text(answer.Seen()[1].text), "Cannot create file b.EPN");
  EXPECT_EQ(answer.Seen()[0].icon, QMessageBox::Critical);
}

}  // namespace

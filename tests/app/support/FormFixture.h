#pragma once
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <initializer_list>
#include <string>

#include "app/Vorlekabt.h"
#include "app/Vorlekun.h"
#include "app/support/Child.h"
#include "app/support/ModalAnswerer.h"
#include "app/support/QtText.h"

// The two forms as main() creates them, the main window shown and active, its
// first activation (the reset) and first repaint done. The answerer is alive
// for the whole test: queue answers on it before causing dialogs; any modal
// dialog nobody expected (an error box, say) fails the test and is closed.
class FormFixture : public ::testing::Test {
 protected:
  void SetUp() override { Start(); }

  // Creates and shows the forms as main() does, with the schema named on the
  // command line, if any.
  void Start(const std::string& startUpFile = {}) {
    form = new TForm1;
    AboutBox = new TAboutBox;
    if (!startUpFile.empty()) form->OpenAtStartUp(startUpFile);
    form->ShowAtStartUp();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form)) << "the main window never became active";
    Settle();
  }

  void TearDown() override {
    answer.Finish();
    delete AboutBox;
    AboutBox = nullptr;
    delete form;
  }

  // Lets the queued events run (repaints, deferred reports) and waits until no
  // modal dialog is up.
  void Settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    answer.Finish();
  }

  // The component of the main window with this name.
  template <class T>
  T* Get(const char* name) {
    return child<T>(form, name);
  }

  // ---- What a user does ----
  // The window is active again after a dialog, as a window manager makes it.
  void Reactivate() {
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
  }
  // Runs a menu command with the dialogs it opens answered as queued.
  void Menu(const char* action) {
    Get<QAction>(action)->trigger();
    Settle();
    Reactivate();
  }
  // The row's value typed into the input boxes that Enter on the row opens.
  void EnterOnRow(const char* row, std::initializer_list<const char*> typed) {
    for (const char* t : typed) answer.Type(QString::fromLatin1(t));
    QTest::keyClick(Get<QLineEdit>(row), Qt::Key_Return);
    Settle();
    Reactivate();
  }
  void PressBox(const char* box, int times) {
    for (int i = 0; i < times; ++i) QTest::mouseClick(Get<QWidget>(box), Qt::LeftButton);
  }

  ModalAnswerer answer;
  TForm1* form = nullptr;
};

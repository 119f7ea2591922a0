#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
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

  ModalAnswerer answer;
  TForm1* form = nullptr;
};

#pragma once
#include <gtest/gtest.h>

#include <string>

#include "support/FakeWindow.h"

// The fake window of the core tests: a dialog nobody expected fails the test.
class FakeView : public FakeWindow {
 public:
  using FakeWindow::FakeWindow;
  void Unexpected(const std::string& what) override { ADD_FAILURE() << "unexpected " << what; }
};

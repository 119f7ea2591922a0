#pragma once
#include <exception>
#include <string>
#include <vector>

#include "design/Design.h"
#include "platform/Dialogs.h"

// What an editing function gives back: the new design and what the window
// must do besides showing it. Editing functions open no dialogs; the presenter
// asks the questions (Prompt) and shows the messages (Notice).

// A message box with one OK button. What the editing functions say is what
// they refused or could not do: a warning, unless it says otherwise.
struct Notice {
  std::string text;
  MsgDlgType type = MsgDlgType::mtWarning;
};

// An input box: its title, its prompt line and the text it starts with.
struct Prompt {
  std::string caption;
  std::string prompt;
  std::string defaultText;
};

struct Edit {
  Design design;
  // Shown in this order before the new design.
  std::vector<Notice> notices;
  // The Fo text was written: the frequency bar goes back to 100 %.
  bool recentreSweep = false;
  // An error of the platform (a text that is no number, an overflow) that
  // ended the edit part way: `design` holds what was done before it; the
  // presenter shows that much and then reports the error.
  std::exception_ptr failure;
  // The answers a value entry refused: `design` keeps the value in use, and
  // the next box for that value offers these, so that nothing typed is lost.
  std::vector<std::string> refused;

  explicit Edit(Design d) : design(std::move(d)) {}
};

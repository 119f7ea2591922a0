#pragma once
#include <QTextDocument>
#include <QWidget>

class QLabel;
class QLineEdit;
class QTextEdit;

// The help viewer's search: a field "Zoeken", buttons for the next and the
// previous place, and a line that says when nothing was found or the search
// went round the end of the text. Typing searches as it goes; Enter (and F3)
// finds the next place, Shift+Enter (and Shift+F3) the previous one. Case is
// ignored.
class HelpSearchBar : public QWidget {
 public:
  HelpSearchBar(QTextEdit* text, QWidget* parent);

  // Puts the keyboard focus into the field with its text selected.
  void FocusField();

  // Finds the next (or previous) place of the field's text after the text's
  // cursor, going round the end; false when the text has no such place.
  bool Find(QTextDocument::FindFlags direction);

 private:
  void TypedSearch();
  void Show(const QString& status, bool found);

  QTextEdit* text_;
  QLineEdit* field_;
  QLabel* status_;
};

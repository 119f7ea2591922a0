#pragma once
#include <QTextDocument>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;

// The help viewer's search: a field "Zoeken", buttons for the next and the
// previous place, and a line that says when nothing was found or the search
// went round the end of the text. Typing searches as it goes; Enter (and F3)
// finds the next place, Shift+Enter (and Shift+F3) the previous one. Case is
// ignored.
class HelpSearchBar : public QWidget {
  Q_OBJECT
 public:
  HelpSearchBar(QTextEdit* text, QWidget* parent);

  // Puts the keyboard focus into the field with its text selected.
  void FocusField();

  // Finds the next (or previous) place of the field's text after the text's
  // cursor, going round the end; false when the text has no such place.
  bool Find(QTextDocument::FindFlags direction);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  // What the status line says, kept so that it can say it in another language.
  enum class Status { kNone, kNotFound, kFromTop, kFromEnd };
  void TypedSearch();
  static QString StatusText(Status status);
  void Show(Status status, bool found);
  void RetranslateUi();

  QTextEdit* text_;
  QLabel* label_;
  QLineEdit* field_;
  QPushButton* next_;
  QPushButton* previous_;
  QLabel* status_;
  Status shownStatus_ = Status::kNone;
};

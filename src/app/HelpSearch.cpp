#include "app/HelpSearch.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTextCursor>
#include <QTextEdit>

namespace {

const QString kNotFound = QStringLiteral("Niet gevonden");
const QString kFromTop = QStringLiteral("Verder gezocht vanaf het begin");
const QString kFromEnd = QStringLiteral("Verder gezocht vanaf het einde");

QPushButton* AddButton(QHBoxLayout* row, const char* name, const QString& caption, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setAutoDefault(false);
  row->addWidget(button);
  return button;
}

}  // namespace

HelpSearchBar::HelpSearchBar(QTextEdit* text, QWidget* parent) : QWidget(parent), text_(text) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  auto* label = new QLabel(QStringLiteral("&Zoeken:"), this);
  field_ = new QLineEdit(this);
  field_->setObjectName(QStringLiteral("HelpSearch"));
  field_->setPlaceholderText(QStringLiteral("woord in de handleiding"));
  field_->setClearButtonEnabled(true);
  label->setBuddy(field_);
  row->addWidget(label);
  row->addWidget(field_, 1);
  QPushButton* next = AddButton(row, "HelpSearchNext", QStringLiteral("Vo&lgende"), this);
  QPushButton* previous = AddButton(row, "HelpSearchPrevious", QStringLiteral("Vo&rige"), this);
  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("HelpSearchStatus"));
  row->addWidget(status_, 1);

  const auto forward = [this] { Find({}); };
  const auto backward = [this] { Find(QTextDocument::FindBackward); };
  connect(next, &QPushButton::clicked, this, forward);
  connect(previous, &QPushButton::clicked, this, backward);
  connect(field_, &QLineEdit::returnPressed, this, forward);
  connect(field_, &QLineEdit::textEdited, this, [this] { TypedSearch(); });
  auto* shiftEnter = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_Return), field_);
  shiftEnter->setContext(Qt::WidgetShortcut);
  connect(shiftEnter, &QShortcut::activated, this, backward);
  auto* f3 = new QShortcut(QKeySequence(QKeySequence::FindNext), parent);
  connect(f3, &QShortcut::activated, this, forward);
  auto* shiftF3 = new QShortcut(QKeySequence(QKeySequence::FindPrevious), parent);
  connect(shiftF3, &QShortcut::activated, this, backward);
  auto* ctrlF = new QShortcut(QKeySequence(QKeySequence::Find), parent);
  connect(ctrlF, &QShortcut::activated, this, [this] { FocusField(); });
}

void HelpSearchBar::FocusField() {
  field_->setFocus(Qt::ShortcutFocusReason);
  field_->selectAll();
}

bool HelpSearchBar::Find(QTextDocument::FindFlags direction) {
  const QString wanted = field_->text();
  if (wanted.isEmpty()) {
    Show(QString(), true);
    return false;
  }
  if (text_->find(wanted, direction)) {
    Show(QString(), true);
    return true;
  }
  // Round the end: from the other end of the text, the cursor kept if in vain.
  const QTextCursor before = text_->textCursor();
  const bool backward = direction.testFlag(QTextDocument::FindBackward);
  text_->moveCursor(backward ? QTextCursor::End : QTextCursor::Start);
  if (text_->find(wanted, direction)) {
    Show(backward ? kFromEnd : kFromTop, true);
    return true;
  }
  text_->setTextCursor(before);
  Show(kNotFound, false);
  return false;
}

// Each typed letter searches again from where the last place found starts,
// so that the place grows with the word.
void HelpSearchBar::TypedSearch() {
  QTextCursor cursor = text_->textCursor();
  cursor.setPosition(cursor.selectionStart());
  text_->setTextCursor(cursor);
  Find({});
}

void HelpSearchBar::Show(const QString& status, bool found) {
  status_->setText(status);
  QPalette palette = field_->palette();
  palette.setColor(QPalette::Base,
                   found ? QApplication::palette().color(QPalette::Base) : QColor(255, 200, 200));
  field_->setPalette(palette);
}

#include "app/HelpSearch.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTextCursor>
#include <QTextEdit>

namespace {

const char* const kStatusTexts[] = {
    nullptr,
    QT_TRANSLATE_NOOP("HelpSearchBar", "Niet gevonden"),
    QT_TRANSLATE_NOOP("HelpSearchBar", "Verder gezocht vanaf het begin"),
    QT_TRANSLATE_NOOP("HelpSearchBar", "Verder gezocht vanaf het einde"),
};

QPushButton* AddButton(QHBoxLayout* row, const char* name, QWidget* parent) {
  auto* button = new QPushButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setAutoDefault(false);
  row->addWidget(button);
  return button;
}

}  // namespace

HelpSearchBar::HelpSearchBar(QTextEdit* text, QWidget* parent) : QWidget(parent), text_(text) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  label_ = new QLabel(this);
  field_ = new QLineEdit(this);
  field_->setObjectName(QStringLiteral("HelpSearch"));
  field_->setClearButtonEnabled(true);
  label_->setBuddy(field_);
  row->addWidget(label_);
  row->addWidget(field_, 1);
  next_ = AddButton(row, "HelpSearchNext", this);
  previous_ = AddButton(row, "HelpSearchPrevious", this);
  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("HelpSearchStatus"));
  row->addWidget(status_, 1);
  RetranslateUi();

  const auto forward = [this] { Find({}); };
  const auto backward = [this] { Find(QTextDocument::FindBackward); };
  connect(next_, &QPushButton::clicked, this, forward);
  connect(previous_, &QPushButton::clicked, this, backward);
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
    Show(Status::kNone, true);
    return false;
  }
  if (text_->find(wanted, direction)) {
    Show(Status::kNone, true);
    return true;
  }
  // Round the end: from the other end of the text, the cursor kept if in vain.
  const QTextCursor before = text_->textCursor();
  const bool backward = direction.testFlag(QTextDocument::FindBackward);
  text_->moveCursor(backward ? QTextCursor::End : QTextCursor::Start);
  if (text_->find(wanted, direction)) {
    Show(backward ? Status::kFromEnd : Status::kFromTop, true);
    return true;
  }
  text_->setTextCursor(before);
  Show(Status::kNotFound, false);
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

QString HelpSearchBar::StatusText(Status status) {
  return status == Status::kNone ? QString() : tr(kStatusTexts[static_cast<int>(status)]);
}

void HelpSearchBar::Show(Status status, bool found) {
  shownStatus_ = status;
  status_->setText(StatusText(status));
  QPalette palette = field_->palette();
  palette.setColor(QPalette::Base,
                   found ? QApplication::palette().color(QPalette::Base) : QColor(255, 200, 200));
  field_->setPalette(palette);
}

void HelpSearchBar::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) RetranslateUi();
  QWidget::changeEvent(event);
}

void HelpSearchBar::RetranslateUi() {
  label_->setText(tr("&Zoeken:"));
  field_->setPlaceholderText(tr("woord in de handleiding"));
  next_->setText(tr("Vo&lgende"));
  previous_->setText(tr("Vo&rige"));
  status_->setText(StatusText(shownStatus_));
}

#pragma once
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTableWidget>
#include <QWidget>

#include "app/support/SourceTexts.h"

// Every text a window shows a user, each as "<objectName> <what>: <text>":
// its title, and for each widget and menu item in it the caption, the
// tooltip, a field's text and placeholder, a group box's title, a menu's
// title, a list's items, a table's headers and cells. A help text's document
// is left out: the manual is a file of its own.
inline QStringList ShownTexts(QWidget* window) {
  QStringList texts;
  const auto add = [&texts](const QObject* owner, const char* what, const QString& text) {
    if (!text.isEmpty()) texts << owner->objectName() + QLatin1Char(' ') + QLatin1String(what) + ": " + text;
  };
  add(window, "title", window->windowTitle());
  QList<QWidget*> widgets = window->findChildren<QWidget*>();
  widgets.prepend(window);
  for (const QWidget* w : widgets) {
    add(w, "tooltip", w->toolTip());
    if (auto* label = qobject_cast<const QLabel*>(w)) add(w, "label", label->text());
    if (auto* button = qobject_cast<const QAbstractButton*>(w)) add(w, "button", button->text());
    if (auto* edit = qobject_cast<const QLineEdit*>(w)) {
      add(w, "text", edit->text());
      add(w, "placeholder", edit->placeholderText());
    }
    if (auto* group = qobject_cast<const QGroupBox*>(w)) add(w, "group", group->title());
    if (auto* menu = qobject_cast<const QMenu*>(w)) add(w, "menu", menu->title());
    if (auto* list = qobject_cast<const QComboBox*>(w))
      for (int i = 0; i < list->count(); ++i) add(w, "item", list->itemText(i));
    if (auto* table = qobject_cast<const QTableWidget*>(w)) {
      for (int c = 0; c < table->columnCount(); ++c)
        if (const QTableWidgetItem* header = table->horizontalHeaderItem(c)) add(w, "header", header->text());
      for (int r = 0; r < table->rowCount(); ++r)
        for (int c = 0; c < table->columnCount(); ++c)
          if (const QTableWidgetItem* cell = table->item(r, c)) add(w, "cell", cell->text());
    }
  }
  for (const QAction* action : window->findChildren<QAction*>()) {
    add(action, "item", action->text());
    if (action->toolTip() != QString(action->text()).remove(QLatin1Char('&')))
      add(action, "tooltip", action->toolTip());
  }
  return texts;
}

// The words of the glossary's Dutch texts that none of its English texts
// has: a window in English that shows one of them shows Dutch.
inline QSet<QString> DutchOnlyWords() {
  const QRegularExpression word(QStringLiteral("\\p{L}{2,}"));
  const auto words = [&word](QString text) {
    QSet<QString> found;
    auto it = word.globalMatch(text.remove(QLatin1Char('&')));
    while (it.hasNext()) found.insert(it.next().captured());
    return found;
  };
  QSet<QString> dutch, english;
  for (const GlossaryEntry& e : ReadGlossary()) {
    dutch.unite(words(e.dutch));
    english.unite(words(e.english));
  }
  return dutch.subtract(english);
}

// The texts among these that hold a Dutch word. A field that still shows
// its own name, as every field does before the program first writes it, is
// a name, not a text.
inline QStringList WithDutch(const QStringList& texts) {
  static const QSet<QString> dutch = DutchOnlyWords();
  const QRegularExpression word(QStringLiteral("\\p{L}{2,}"));
  QStringList found;
  for (const QString& entry : texts) {
    const QString name = entry.section(QLatin1Char(' '), 0, 0);
    const QString text = entry.section(QStringLiteral(": "), 1);
    if (text == name) continue;
    auto it = word.globalMatch(QString(text).remove(QLatin1Char('&')));
    while (it.hasNext())
      if (dutch.contains(it.next().captured())) {
        found << entry;
        break;
      }
  }
  return found;
}

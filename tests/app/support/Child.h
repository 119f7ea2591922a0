#pragma once
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <stdexcept>
#include <string>

// The one descendant of parent of type T with this objectName. When there is
// none, or more than one, it throws with the names it did find, which fails
// the test loudly instead of handing it a null pointer:
//
//   auto* edit = child<QLineEdit>(Form1, "Edit4");
template <class T>
T* child(QObject* parent, const char* name) {
  if (parent == nullptr) throw std::runtime_error(std::string("child(\"") + name + "\"): no parent object");
  const QList<T*> matches = parent->findChildren<T*>(QString::fromLatin1(name));
  if (matches.size() == 1) return matches.first();
  QStringList found;
  for (const QObject* object : parent->findChildren<QObject*>())
    if (!object->objectName().isEmpty())
      found << object->objectName() + QLatin1Char(':') +
                   QString::fromLatin1(object->metaObject()->className());
  found.sort();
  const std::string what = matches.isEmpty() ? "no " : std::to_string(matches.size()) + " ";
  throw std::runtime_error("child(\"" + std::string(name) + "\"): " + what + T::staticMetaObject.className() +
                           " of that name under " + parent->objectName().toStdString() +
                           "; named objects there: " + found.join(QStringLiteral(", ")).toStdString());
}

#pragma once
#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <string>

// Qt values as readable texts. Compare through Text() where a failure should
// show the values: GoogleTest prints Qt types as raw bytes, and a printer of
// our own would clash with test files that do not include it.
inline std::string Text(const QString& s) { return s.toStdString(); }
inline std::string Text(const QStringList& l) {
  return "{\"" + l.join(QStringLiteral("\", \"")).toStdString() + "\"}";
}
inline std::string Text(const QPoint& p) { return std::to_string(p.x()) + ", " + std::to_string(p.y()); }
inline std::string Text(const QSize& s) {
  return std::to_string(s.width()) + " x " + std::to_string(s.height());
}
inline std::string Text(const QRect& r) { return Text(r.topLeft()) + ", " + Text(r.size()); }
inline std::string Text(const QColor& c) { return c.name().toStdString(); }

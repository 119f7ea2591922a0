#pragma once
#include <QByteArray>
#include <QList>
#include <QObject>

class QAction;
class QMenu;
class TForm1;

// The list of the schema files opened or saved last, newest first, kept in
// the settings ("Recent/Bestanden") as the file system's bytes of each path.
namespace recent {

constexpr int kMaxFiles = 8;

QList<QByteArray> Files();
// The path moved (or added) to the front; the list cut to kMaxFiles.
void Add(const QByteArray& path);
void Remove(const QByteArray& path);

}  // namespace recent

// "Recente schema's" in the file menu: one item a file, by its name with the
// full path as tooltip. Choosing one opens it as "&Openen" would, without the
// dialog; a file that is gone is reported and taken off the list.
class RecentFilesMenu : public QObject {
  Q_OBJECT
 public:
  // The submenu goes into the file menu before `before`.
  RecentFilesMenu(TForm1& form, QAction* before);

  QMenu* menu() const { return menu_; }
  // The items made anew from the settings.
  void Rebuild();

 private:
  void Choose(const QByteArray& path);

  TForm1& form_;
  QMenu* menu_;
};

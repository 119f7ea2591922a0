#include "app/RecentFiles.h"

#include <sys/stat.h>

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>
#include <QVariant>

#include "app/Retranslation.h"
#include "app/Vorlekun.h"
#include "files/FileIO.h"

namespace recent {
namespace {

const QString kKey = QStringLiteral("Recent/Bestanden");

void Store(const QList<QByteArray>& files) {
  QVariantList list;
  for (const QByteArray& f : files) list.append(f);
  QSettings("Vorlek", "Vorlek").setValue(kKey, list);
}

}  // namespace

QList<QByteArray> Files() {
  QList<QByteArray> files;
  for (const QVariant& v : QSettings("Vorlek", "Vorlek").value(kKey).toList()) {
    const QByteArray path = v.toByteArray();
    if (!path.isEmpty() && !files.contains(path) && files.size() < kMaxFiles) files.append(path);
  }
  return files;
}

void Add(const QByteArray& path) {
  if (path.isEmpty()) return;
  QList<QByteArray> files = Files();
  files.removeAll(path);
  files.prepend(path);
  while (files.size() > kMaxFiles) files.removeLast();
  Store(files);
}

void Remove(const QByteArray& path) {
  QList<QByteArray> files = Files();
  if (files.removeAll(path) > 0) Store(files);
}

}  // namespace recent

RecentFilesMenu::RecentFilesMenu(TForm1& form, QAction* before) : QObject(&form), form_(form) {
  menu_ = new QMenu(tr("&Recente schema's"), &form);
  menu_->setObjectName(QStringLiteral("Recent1"));
  ShowTranslated(&form, [this] { menu_->setTitle(tr("&Recente schema's")); });
  menu_->setToolTipsVisible(true);
  form.Bestand1->insertMenu(before, menu_);
  // Another window may have changed the list since.
  connect(menu_, &QMenu::aboutToShow, this, &RecentFilesMenu::Rebuild);
  connect(form.Bestand1, &QMenu::aboutToShow, this, &RecentFilesMenu::Rebuild);
  form.presenter().fileUsed = [this](const std::string& path) {
    recent::Add(QByteArray::fromStdString(path));
    Rebuild();
  };
  Rebuild();
}

void RecentFilesMenu::Rebuild() {
  const QList<QByteArray> files = recent::Files();
  // Later: the item chosen may be the one whose signal runs now.
  for (QAction* old : menu_->actions()) {
    menu_->removeAction(old);
    old->deleteLater();
  }
  for (const QByteArray& path : files) {
    const QString shown = QFile::decodeName(path);
    auto* item = new QAction(QFileInfo(shown).fileName(), menu_);
    menu_->addAction(item);
    item->setToolTip(shown);
    connect(item, &QAction::triggered, this, [this, path] { Choose(path); });
  }
  menu_->menuAction()->setEnabled(!files.isEmpty());
}

void RecentFilesMenu::Choose(const QByteArray& path) {
  struct stat st;
  if (::stat(path.constData(), &st) != 0) {
    const QString text =
        tr("Het schema %1 bestaat niet meer; het is uit de lijst van recente schema's gehaald")
            .arg(QString::fromLatin1(PathAsText(path.toStdString())));
    form_.MessageDlg(text.toLatin1().toStdString(), MsgDlgType::mtWarning, mbOK);
    recent::Remove(path);
    Rebuild();
    return;
  }
  form_.OpenWithoutDialog(path.toStdString());
}

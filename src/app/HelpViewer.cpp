#include "app/HelpViewer.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>
#include <cstdio>

#include "app/HelpSearch.h"
#include "app/Language.h"
#include "platform/qt/ProgramIcon.h"

#ifndef VORLEK_DATADIR
#define VORLEK_DATADIR "/usr/local/share/vorlek"
#endif
#ifndef VORLEK_RELATIVE_DATADIR
#define VORLEK_RELATIVE_DATADIR "../share/vorlek"
#endif

namespace {

const QString kContentsAnchor = QStringLiteral("inhoud");

// A text browser that reads only files inside the help folder: no remote
// content, nothing from elsewhere on the disk. It never runs scripts.
class HelpBrowser : public QTextBrowser {
 public:
  explicit HelpBrowser(QWidget* parent) : QTextBrowser(parent) {
    setObjectName(QStringLiteral("HelpText"));
    setOpenExternalLinks(false);
    setOpenLinks(false);  // every link goes through Follow()
  }

  void SetFolder(const QString& folder) { folder_ = QDir(folder).canonicalPath(); }

  // True for an existing local file inside the help folder.
  bool Inside(const QUrl& url) const {
    if (folder_.isEmpty() || !url.isLocalFile()) return false;
    const QString file = QFileInfo(url.toLocalFile()).canonicalFilePath();
    return !file.isEmpty() && file.startsWith(folder_ + QLatin1Char('/'));
  }

  QVariant loadResource(int type, const QUrl& name) override {
    const QUrl url = name.isRelative() ? source().resolved(name) : name;
    if (!Inside(url)) return {};
    return QTextBrowser::loadResource(type, url);
  }

 private:
  QString folder_;
};

// The viewer window: the manual with buttons for its contents and the way back.
class HelpWindow : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(HelpWindow)

 public:
  explicit HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowIcon(ProgramIcon());
    resize(760, 680);
    browser_ = new HelpBrowser(this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(MakeButtons());
    layout->addWidget(new HelpSearchBar(browser_, this));
    layout->addWidget(browser_);
    connect(browser_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) { Follow(url); });
    // Escape closes the viewer from wherever the focus is in it.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
    RetranslateUi();
  }

  // The file at the anchor, or the message naming the folders searched.
  void ShowFile(const QString& path, const QStringList& searched, const QString& anchor = kContentsAnchor) {
    searched_ = searched;
    if (path.isEmpty()) {
      contents_ = QUrl();
      browser_->SetFolder(QString());
      browser_->setSource(QUrl());
      browser_->clearHistory();
      browser_->setHtml(MissingFileMessage(searched));
      return;
    }
    browser_->SetFolder(QFileInfo(path).absolutePath());
    contents_ = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    contents_.setFragment(kContentsAnchor);
    QUrl place = contents_;
    place.setFragment(anchor);
    browser_->setSource(place, QTextDocument::HtmlResource);
  }

  // The manual in the new language, beside the one shown or in the folders
  // searched, at the place shown; the message in the new language while
  // there is none. The way back leads through one language only.
  void ShowInLanguage() {
    const QUrl shown = browser_->source();
    QStringList folders = searched_;
    if (shown.isLocalFile()) folders.prepend(QFileInfo(shown.toLocalFile()).absolutePath());
    const QString path = FindHelpFile(folders);
    if (!path.isEmpty() && shown.isLocalFile() &&
        QFileInfo(shown.toLocalFile()).absoluteFilePath() == QFileInfo(path).absoluteFilePath())
      return;
    ShowFile(path, searched_, shown.fragment().isEmpty() ? kContentsAnchor : shown.fragment());
    browser_->clearHistory();
  }

  // Follows a link when it stays inside the help folder; any other is ignored.
  void Follow(const QUrl& link) {
    const QUrl target = browser_->source().resolved(link);
    if (browser_->Inside(target)) browser_->setSource(target, QTextDocument::HtmlResource);
  }

 protected:
  void changeEvent(QEvent* event) override {
    if (event->type() == QEvent::LanguageChange) {
      RetranslateUi();
      ShowInLanguage();
    }
    QWidget::changeEvent(event);
  }

 private:
  static QString MissingFileMessage(const QStringList& searched) {
    QString folders;
    for (const QString& folder : searched)
      folders += QStringLiteral("<li>%1</li>").arg(folder.toHtmlEscaped());
    return tr("<h2>Het helpbestand is niet gevonden</h2>"
              "<p>Vorlek zoekt zijn handleiding, het bestand %1, in deze mappen:</p><ul>%2</ul>"
              "<p>Het bestand staat in geen van deze mappen of kan niet gelezen worden. "
              "Zet %1 naast het programma of installeer Vorlek opnieuw.</p>")
        .arg(ManualFileName(InstalledLanguage()), folders);
  }

  void RetranslateUi() {
    setWindowTitle(tr("Vorlek Help"));
    home_->setText(tr("&Inhoud"));
    back_->setText(tr("&Terug"));
    forward_->setText(tr("&Vooruit"));
    close_->setText(tr("&Sluiten"));
  }

  QHBoxLayout* MakeButtons() {
    auto* row = new QHBoxLayout;
    auto* home = home_ = new QPushButton(this);
    auto* back = back_ = new QPushButton(this);
    auto* forward = forward_ = new QPushButton(this);
    auto* close = close_ = new QPushButton(this);
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(home, &QPushButton::clicked, this, [this] {
      if (!contents_.isEmpty()) browser_->setSource(contents_, QTextDocument::HtmlResource);
    });
    connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    for (QPushButton* button : {home, back, forward, close}) row->addWidget(button);
    row->addStretch();
    return row;
  }

  HelpBrowser* browser_ = nullptr;
  QPushButton* home_ = nullptr;
  QPushButton* back_ = nullptr;
  QPushButton* forward_ = nullptr;
  QPushButton* close_ = nullptr;
  QUrl contents_;
  QStringList searched_;
};

QPointer<HelpWindow> theWindow;

// With VORLEK_SELFTEST_HELP=1 in the environment the program opens its help
// as soon as the event loop runs and prints the file it found, so that an
// installation can be checked from outside without a keyboard.
void SelfTestHelp() {
  if (qEnvironmentVariable("VORLEK_SELFTEST_HELP") != QLatin1String("1")) return;
  QMetaObject::invokeMethod(
      QCoreApplication::instance(),
      [] {
        if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) return;
        const QString path = FindHelpFile(HelpFolders());
        const QString found = path.isEmpty() ? HelpWindow::tr("niet gevonden") : path;
        std::printf("%s: %s\n", qPrintable(ManualFileName(InstalledLanguage())), qPrintable(found));
        std::fflush(stdout);
        ShowHelpFile(nullptr, path, HelpFolders());
      },
      Qt::QueuedConnection);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(SelfTestHelp)

QStringList HelpFolders() {
  const QString appDir = QCoreApplication::applicationDirPath();
  QStringList folders;
  for (const QString& folder : {appDir, QDir::cleanPath(appDir + QLatin1Char('/') + VORLEK_RELATIVE_DATADIR),
                                QDir::cleanPath(QStringLiteral(VORLEK_DATADIR))}) {
    if (!folder.isEmpty() && !folders.contains(folder)) folders << folder;
  }
  return folders;
}

QString FindHelpFile(const QStringList& folders, const QString& fileName) {
  for (const QString& folder : folders) {
    const QFileInfo file(QDir(folder), fileName);
    if (file.isFile() && file.isReadable()) return file.absoluteFilePath();
  }
  return QString();
}

// A manual in the program's own language is better than none.
QString FindHelpFile(const QStringList& folders) {
  const QString path = FindHelpFile(folders, ManualFileName(InstalledLanguage()));
  return path.isEmpty() ? FindHelpFile(folders, ManualFileName(Language::kDutch)) : path;
}

QWidget* ShowHelpFile(QWidget* parent, const QString& path, const QStringList& searched) {
  if (theWindow == nullptr) theWindow = new HelpWindow(parent);
  theWindow->ShowFile(path, searched);
  theWindow->show();
  theWindow->raise();
  theWindow->activateWindow();
  return theWindow;
}

void ShowHelpContents(QWidget* parent) {
  const QStringList folders = HelpFolders();
  ShowHelpFile(parent, FindHelpFile(folders), folders);
}

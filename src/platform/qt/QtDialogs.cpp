#include "platform/qt/QtDialogs.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QString>

namespace QtDialogs {
namespace {

QString FromCore(const std::string& text) { return QString::fromLatin1(text.data(), qsizetype(text.size())); }
std::string ToCore(const QString& text) { return text.toLatin1().toStdString(); }

const QString kAllFiles = QStringLiteral("Alle bestanden (*.*)");

QMessageBox::Icon IconOf(MsgDlgType type) {
  switch (type) {
    case MsgDlgType::mtWarning:
      return QMessageBox::Warning;
    case MsgDlgType::mtError:
      return QMessageBox::Critical;
    case MsgDlgType::mtConfirmation:
      return QMessageBox::Question;
    case MsgDlgType::mtInformation:
      break;
  }
  return QMessageBox::Information;
}

QMessageBox::StandardButtons ButtonsOf(MsgDlgButtons buttons) {
  QMessageBox::StandardButtons result;
  if (buttons & mbOK) result |= QMessageBox::Ok;
  if (buttons & mbYes) result |= QMessageBox::Yes;
  if (buttons & mbNo) result |= QMessageBox::No;
  return result ? result : QMessageBox::StandardButtons(QMessageBox::Ok);
}

ModalResult ResultOf(QMessageBox::StandardButton button) {
  switch (button) {
    case QMessageBox::Ok:
      return ModalResult::mrOk;
    case QMessageBox::Yes:
      return ModalResult::mrYes;
    case QMessageBox::No:
      return ModalResult::mrNo;
    default:
      return ModalResult::mrCancel;
  }
}

// The first character of the text that has no Latin-1 code, or a null QChar.
QChar FirstBeyondLatin1(const QString& text) {
  for (const QChar c : text)
    if (c.unicode() > 0xFF) return c;
  return QChar();
}

// Runs a modal dialog and gives the keyboard focus back to the window that
// owns it: without a window manager nobody else would, and the selected row
// would lose its focus with every input box.
int ExecModal(QDialog& dialog) {
  QWidget* owner = dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
  const int result = dialog.exec();
  if (owner != nullptr && owner->isVisible()) owner->activateWindow();
  return result;
}

// The program keeps file names as Latin-1 texts, so a name with any other
// character would open or write another file than the one chosen. The dialog
// refuses such a name and stays open for another one.
class SchemaFileDialog : public QFileDialog {
 public:
  SchemaFileDialog(QWidget* parent, const QString& caption) : QFileDialog(parent, caption) {}

  void accept() override {
    for (const QString& path : selectedFiles()) {
      const QChar bad = FirstBeyondLatin1(path);
      if (bad.isNull() || QFileInfo(path).isDir()) continue;
      QMessageBox box(
          QMessageBox::Warning, QStringLiteral("Vorlek"),
          QStringLiteral("De naam mag het teken \"%1\" niet bevatten.\nKies een andere naam.").arg(bad),
          QMessageBox::Ok, this);
      box.exec();
      ForgetSelection();
      return;
    }
    QFileDialog::accept();
  }

 private:
  // The refused file stays listed but no longer chosen, so that the next name
  // typed or picked is the only one.
  void ForgetSelection() {
    for (const char* name : {"listView", "treeView"})
      if (auto* view = findChild<QAbstractItemView*>(QString::fromLatin1(name))) view->clearSelection();
  }
};

// "All files" means every file, also one without an extension, as it does
// where "*.*" comes from; on this system "*.*" would hide such files.
void ShowAllFilesForAllFilesFilter(QFileDialog& dialog) {
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
    if (filter != kAllFiles) return;
    if (auto* model = dialog.findChild<QFileSystemModel*>()) model->setNameFilters({QStringLiteral("*")});
  });
}

// The dialog of either kind with the program's filters, starting at the
// initial name.
void Prepare(QFileDialog& dialog, const std::string& fileName) {
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  const QStringList filters = SchemaFileFilters();
  dialog.setNameFilters(filters);
  // The dialog squeezes the blanks out of the filters' texts; they are shown
  // as written.
  if (auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo")))
    for (int i = 0; i < types->count() && i < filters.size(); ++i) types->setItemText(i, filters[i]);
  ShowAllFilesForAllFilesFilter(dialog);
  if (!fileName.empty()) dialog.selectFile(FromCore(fileName));
}

bool Run(QFileDialog& dialog, std::string& fileName) {
  if (ExecModal(dialog) != QDialog::Accepted) return false;
  const QStringList chosen = dialog.selectedFiles();
  if (chosen.isEmpty()) return false;
  fileName = ToCore(QDir::toNativeSeparators(chosen.first()));
  return true;
}

}  // namespace

std::string InputBox(QWidget* parent, const std::string& caption, const std::string& prompt,
                     const std::string& defaultText) {
  QInputDialog dialog(parent);
  dialog.setInputMode(QInputDialog::TextInput);
  dialog.setWindowTitle(FromCore(caption));
  dialog.setLabelText(FromCore(prompt));
  dialog.setTextValue(FromCore(defaultText));
  if (auto* edit = dialog.findChild<QLineEdit*>()) edit->setMaxLength(kInputBoxMaxLength);
  if (ExecModal(dialog) != QDialog::Accepted) return defaultText;
  return ToCore(dialog.textValue());
}

ModalResult MessageDlg(QWidget* parent, const std::string& text, MsgDlgType type, MsgDlgButtons buttons) {
  QMessageBox box(IconOf(type), QStringLiteral("Vorlek"), FromCore(text), ButtonsOf(buttons), parent);
  if (buttons & mbYes) box.setDefaultButton(QMessageBox::Yes);
  ExecModal(box);
  QAbstractButton* clicked = box.clickedButton();
  return clicked ? ResultOf(box.standardButton(clicked)) : ModalResult::mrCancel;
}

QStringList SchemaFileFilters() { return {QStringLiteral("Schema's  (*.EPN)"), kAllFiles}; }

bool ExecuteOpenDialog(QWidget* parent, std::string& fileName) {
  SchemaFileDialog dialog(parent, QStringLiteral("Openen"));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  Prepare(dialog, fileName);
  return Run(dialog, fileName);
}

bool ExecuteSaveDialog(QWidget* parent, std::string& fileName) {
  SchemaFileDialog dialog(parent, QStringLiteral("Bewaren"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  Prepare(dialog, fileName);
  return Run(dialog, fileName);
}

}  // namespace QtDialogs

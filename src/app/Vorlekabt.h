#pragma once
#include <QDialog>

// The About box: program name, version, where to report problems, OK.
class TAboutBox : public QDialog {
  Q_OBJECT
 public:
  explicit TAboutBox(QWidget* parent = nullptr);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void RetranslateUi();
};

extern TAboutBox* AboutBox;

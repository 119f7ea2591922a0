#include "app/LossMenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QSettings>

#include "app/Retranslation.h"
#include "app/Vorlekun.h"

namespace {

const QString kLossesKey = QStringLiteral("Beeld/Verliezen");

void ShowLosses(TForm1& form, bool on) {
  design::Options options = form.presenter().CurrentOptions();
  options.losses = on;
  form.SetOptions(options);
}

}  // namespace

bool SavedLossesShown() {
  return QSettings(QStringLiteral("Vorlek"), QStringLiteral("Vorlek")).value(kLossesKey, false).toBool();
}

void CreateLossMenuItems(TForm1& form, QMenu* beeld) {
  QAction* losses = beeld->addAction(QString());
  ShowTranslated(beeld, [losses] { losses->setText(QCoreApplication::translate("Vorlek", "&Verliezen")); });
  losses->setObjectName(QStringLiteral("Verliezen1"));
  losses->setCheckable(true);
  const bool on = SavedLossesShown();
  losses->setChecked(on);
  ShowLosses(form, on);
  QObject::connect(losses, &QAction::toggled, &form, [&form](bool checked) {
    QSettings(QStringLiteral("Vorlek"), QStringLiteral("Vorlek")).setValue(kLossesKey, checked);
    ShowLosses(form, checked);
  });
}

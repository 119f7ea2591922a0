#include "app/BandWindow.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "app/BandLabels.h"
#include "app/BandPlot.h"
#include "app/BandSettings.h"
#include "presenter/Readouts.h"

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("Vorlek", text); }
QString FromCore(const std::string& text) { return QString::fromLatin1(text.data(), qsizetype(text.size())); }
std::string ToCore(const QString& text) { return text.toLatin1().toStdString(); }

const QString kGeometryKey = QStringLiteral("Band/Geometrie");

QLineEdit* AddEdit(QWidget* parent, const char* name) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setMaxLength(255);
  return edit;
}

// A label of one line whose size does not follow its text: a new text is only
// painted, and never lays the window out anew (which a plain label would ask
// for at every change of the design, measuring its text to do so).
class OneLineLabel : public QLabel {
 public:
  using QLabel::QLabel;
  QSize sizeHint() const override { return {0, fontMetrics().height() + 2 * margin()}; }
  QSize minimumSizeHint() const override { return sizeHint(); }
};

QLabel* AddLabel(QWidget* parent, const char* name) {
  auto* label = new OneLineLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  // Plain and not selectable: a selectable label keeps a whole text document
  // and builds it anew with every text.
  label->setTextFormat(Qt::PlainText);
  return label;
}

void SetText(QLineEdit* edit, const std::string& text) {
  const QString shown = FromCore(text);
  if (edit->text() != shown) edit->setText(shown);
}

void SetText(QLabel* label, const QString& text) {
  if (label->text() != text) label->setText(text);
}

}  // namespace

BandWindow::BandWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("BandWindow"));
  setWindowTitle(Tr("Frequentieverloop"));
  CreateFields();
  ConnectFields();
  if (!restoreGeometry(ReadSetting(kGeometryKey, {}).toByteArray())) resize(760, 560);
}

void BandWindow::CreateFields() {
  BandStart = AddEdit(this, "BandStart");
  BandStop = AddEdit(this, "BandStop");
  SwrLimit = AddEdit(this, "SwrLimit");
  BandPoints = new QSpinBox(this);
  BandPoints->setObjectName(QStringLiteral("BandPoints"));
  BandPoints->setRange(design::kMinBandPoints, design::kMaxBandPoints);
  BandPoints->setValue(design::kDefaultBandPoints);
  // The value counts once the user is done with it, not at every key.
  BandPoints->setKeyboardTracking(false);
  BandDefault = new QPushButton(Tr("Standaard"), this);
  BandDefault->setObjectName(QStringLiteral("BandDefault"));
  BandDefault->setToolTip(Tr("De band van 50 % tot 150 % van de analysefrequentie, 201 punten, SWR 2"));
  BandExport = new QPushButton(Tr("Exporteren…"), this);
  BandExport->setObjectName(QStringLiteral("BandExport"));
  for (QPushButton* b : {BandDefault, BandExport}) b->setAutoDefault(false);
  Plot = new BandPlot(this);
  BandwidthLabel = AddLabel(this, "BandwidthLabel");
  BandBestLabel = AddLabel(this, "BandBestLabel");
  BandReadout = AddLabel(this, "BandReadout");

  auto* fields = new QHBoxLayout;
  auto label = [this, fields](const QString& text, QWidget* buddy) {
    auto* l = new QLabel(text, this);
    l->setBuddy(buddy);
    fields->addWidget(l);
    fields->addWidget(buddy);
  };
  label(Tr("&Start (MHz):"), BandStart);
  label(Tr("S&top (MHz):"), BandStop);
  label(Tr("&Punten:"), BandPoints);
  label(Tr("SWR-&grens:"), SwrLimit);
  fields->addWidget(BandDefault);
  fields->addStretch();
  fields->addWidget(BandExport);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addWidget(Plot, 1);
  layout->addWidget(BandwidthLabel);
  layout->addWidget(BandBestLabel);
  layout->addWidget(BandReadout);
}

// The fields outlive this part of the window: QWidget deletes them, and a
// field with the focus tells that it was left while it goes.
BandWindow::~BandWindow() {
  for (QWidget* field : std::initializer_list<QWidget*>{BandStart, BandStop, SwrLimit, BandPoints})
    disconnect(field, nullptr, this, nullptr);
}

void BandWindow::ConnectFields() {
  for (QLineEdit* edit : {BandStart, BandStop, SwrLimit})
    connect(edit, &QLineEdit::editingFinished, this, [this] { FieldLeft(); });
  connect(BandPoints, &QSpinBox::valueChanged, this, [this] { FieldLeft(); });
  connect(BandDefault, &QPushButton::clicked, this, [this] {
    if (onDefaultBand) onDefaultBand();
  });
  connect(BandExport, &QPushButton::clicked, this, [this] {
    if (onExport) onExport();
  });
  Plot->onHover = [this](const BandSample& s) { SetText(BandReadout, ReadoutText(s, bandWidthMHz_)); };
}

// Only a change counts: leaving a field as it was, or the focus moving to the
// message about a bad text, sets nothing.
void BandWindow::FieldLeft() {
  if (reporting_ || FieldTexts() == shown_ || !onBandEdited) return;
  reporting_ = true;
  onBandEdited();
  reporting_ = false;
}

design::BandTexts BandWindow::FieldTexts() const {
  return {ToCore(BandStart->text()), ToCore(BandStop->text()), std::to_string(BandPoints->value()),
          ToCore(SwrLimit->text())};
}

void BandWindow::SetFieldTexts(const design::BandTexts& texts) {
  // Writing the fields is no edit of the user's.
  const bool wasReporting = reporting_;
  reporting_ = true;
  SetText(BandStart, texts.start);
  SetText(BandStop, texts.stop);
  bool ok = false;
  const int points = QString::fromStdString(texts.points).toInt(&ok);
  if (ok && BandPoints->value() != points) BandPoints->setValue(points);
  SetText(SwrLimit, texts.limit);
  reporting_ = wasReporting;
}

void BandWindow::RestoreFields() { SetFieldTexts(shown_); }

void BandWindow::Show(const BandView& view) {
  shown_ = view.texts;
  shown_.points = std::to_string(view.band.points);
  SetFieldTexts(view.texts);
  bandWidthMHz_ = view.band.stopMHz - view.band.startMHz;
  if (!view.computable) {
    Plot->Show({}, view.band, view.analysisMHz, view.swrLimit);
    SetText(BandwidthLabel, FromCore(kCannotCompute));
    SetText(BandBestLabel, QString());
    return;
  }
  Plot->Show(view.samples, view.band, view.analysisMHz, view.swrLimit);
  SetText(BandwidthLabel, BandwidthText(view.bandwidth, view.swrLimit, view.analysisMHz));
  SetText(BandBestLabel, BestPointText(view.best, bandWidthMHz_));
}

void BandWindow::hideEvent(QHideEvent* event) {
  WriteSetting(kGeometryKey, saveGeometry());
  QWidget::hideEvent(event);
}

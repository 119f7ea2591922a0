#include "app/Vorlekabt.h"

#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "app/Version.h"
#include "platform/qt/ProgramIcon.h"

TAboutBox* AboutBox = nullptr;

namespace {

// The labels' narrow bold face; the condensed cut keeps the longest line
// inside the panel, plain DejaVu Sans is the fallback.
QFont LabelFont() {
  QFont font;
  font.setFamilies({QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans")});
  font.setPixelSize(11);
  font.setBold(true);
  return font;
}

// The check mark of the OK button.
QIcon CheckMarkIcon() {
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(QColor(0, 128, 0), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  const QPointF tick[] = {{3, 8.5}, {6.5, 12}, {13, 4}};
  p.drawPolyline(tick, 3);
  return QIcon(pixmap);
}

// The width a label has in the definition, kept for the texts it gets later.
const char* const kPlaceWidth = "placeWidth";

// A label at its place in the panel. A text wider than the given width widens
// the label up to the panel's inner edge, as an auto-sized label would.
QLabel* AddLabel(QWidget* panel, const char* name, const QString& text, const QRect& place,
                 Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
  auto* label = new QLabel(text, panel);
  label->setObjectName(QString::fromLatin1(name));
  label->setFont(LabelFont());
  label->setAlignment(alignment);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, Qt::black);
  label->setPalette(palette);
  label->setGeometry(place);
  label->setProperty(kPlaceWidth, place.width());
  return label;
}

// Widens each label of the panel as far as its text needs and the panel
// allows. Measuring loads the font, so it waits until the box is first
// polished for showing instead of slowing down the program's start.
void FitLabels(QWidget* panel) {
  for (QLabel* label : panel->findChildren<QLabel*>()) {
    if (label->text().isEmpty()) continue;
    const QRect place = label->geometry();
    const int room = panel->width() - 4 - place.x();
    const int wanted = std::max(label->property(kPlaceWidth).toInt(),
                                label->fontMetrics().horizontalAdvance(label->text()) + 1);
    label->setGeometry(place.x(), place.y(), std::min(wanted, room), place.height());
  }
}

QFrame* AddPanel(QWidget* box) {
  auto* panel = new QFrame(box);
  panel->setObjectName(QStringLiteral("Panel1"));
  // A lowered outer and a raised inner bevel: an etched frame.
  panel->setFrameStyle(QFrame::Box | QFrame::Sunken);
  panel->setLineWidth(1);
  panel->setMidLineWidth(0);
  panel->setGeometry(8, 8, 281, 161);
  return panel;
}

void AddPicture(QWidget* panel) {
  auto* picture = new QLabel(panel);
  picture->setObjectName(QStringLiteral("ProgramIcon"));
  picture->setPixmap(ProgramIconPixmap(64));
  picture->setScaledContents(true);
  picture->setGeometry(8, 8, 65, 57);
}

// The labels at their places; their texts come from TAboutBox::RetranslateUi.
void AddTexts(QWidget* panel) {
  AddLabel(panel, "ProductName", QStringLiteral("Vorlek"), {88, 16, 43, 13});
  AddLabel(panel, "Version", QString(), {88, 40, 136, 13});
  // The licence, in two lines beside the picture: one line would not fit the panel.
  AddLabel(panel, "LicenseLine1", QString(), {88, 55, 150, 13});
  AddLabel(panel, "LicenseLine2", QString(), {88, 67, 150, 13});
  AddLabel(panel, "AuthorLine", QString(), {8, 80, 241, 13}, Qt::AlignCenter);
  auto* rule = AddLabel(panel, "Comments", QString(66, QLatin1Char('-')), {12, 96, 265, 13});
  rule->setWordWrap(true);
  AddLabel(panel, "Label1", QString(), {12, 104, 260, 13});
  AddLabel(panel, "Label2", QString(), {68, 116, 113, 13});
  AddLabel(panel, "Label3", QString(), {68, 128, 92, 13});
  AddLabel(panel, "Label4", QString(), {24, 140, 209, 13});
}

// Centres the box on its screen and puts the focus on OK each time it is shown.
class ShowPlacer : public QObject {
 public:
  ShowPlacer(QDialog* box, QPushButton* ok) : QObject(box), box_(box), ok_(ok) {
    box->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == box_ && event->type() == QEvent::Polish) {
      if (auto* panel = box_->findChild<QWidget*>(QStringLiteral("Panel1"))) FitLabels(panel);
    }
    if (watched == box_ && event->type() == QEvent::Show && !event->spontaneous()) {
      QScreen* screen = box_->screen() != nullptr ? box_->screen() : QGuiApplication::primaryScreen();
      if (screen != nullptr) {
        QRect frame = box_->frameGeometry();
        frame.moveCenter(screen->geometry().center());
        box_->move(frame.topLeft());
      }
      ok_->setFocus();
    }
    return false;
  }

 private:
  QDialog* box_;
  QPushButton* ok_;
};

QPushButton* AddOkButton(QDialog* box) {
  auto* ok = new QPushButton(box);
  ok->setObjectName(QStringLiteral("OKButton"));
  ok->setIcon(CheckMarkIcon());
  ok->setFont(LabelFont());
  ok->setGeometry(111, 178, 77, 27);
  ok->setDefault(true);
  QObject::connect(ok, &QPushButton::clicked, box, &QDialog::accept);
  return ok;
}

}  // namespace

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("AboutBox"));
  setWindowIcon(ProgramIcon());
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(13);
  font.setBold(true);
  setFont(font);
  setFixedSize(298, 215);  // a dialog border: the box cannot be resized
  setModal(true);

  QFrame* panel = AddPanel(this);
  AddPicture(panel);
  AddTexts(panel);
  QPushButton* ok = AddOkButton(this);
  ok->setFocus();
  new ShowPlacer(this, ok);
  RetranslateUi();
}

void TAboutBox::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) RetranslateUi();
  QDialog::changeEvent(event);
}

void TAboutBox::RetranslateUi() {
  setWindowTitle(tr("About Vorlek"));
  const struct {
    const char* name;
    QString text;
  } texts[] = {
      {"Version", tr("Versie %1 (%2)").arg(QLatin1String(kVersionNumber), tr(kReleaseMonth))},
      {"LicenseLine1", tr("Vrije software onder de")},
      {"LicenseLine2", tr("GNU GPL, versie 3 of later")},
      {"AuthorLine", tr("Het Vorlek-project")},
      {"Label1", tr("Suggesties en opmerkingen naar de schrijver:")},
      {"Label2", tr("via het issue-overzicht")},
      {"Label3", tr("van het project, graag")},
      {"Label4", tr("met de versie en het schema erbij")},
  };
  for (const auto& item : texts)
    if (auto* label = findChild<QLabel*>(QString::fromLatin1(item.name))) label->setText(item.text);
  if (auto* ok = findChild<QPushButton*>(QStringLiteral("OKButton"))) ok->setText(tr("OK"));
  // A box already polished fits its labels to the new texts at once.
  if (testAttribute(Qt::WA_WState_Polished))
    if (auto* panel = findChild<QWidget*>(QStringLiteral("Panel1"))) FitLabels(panel);
}

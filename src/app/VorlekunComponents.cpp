// The components of the main window, at the places of the form definition.

#include <QAction>
#include <QApplication>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>

#include "app/BandController.h"
#include "app/DesktopParts.h"
#include "app/LossMenu.h"
#include "app/StandardValuesMenu.h"
#include "app/MatchDialog.h"
#include "app/MeasurementMenu.h"
#include "app/Vorlekun.h"
#include "app/WindowLayout.h"
#include "platform/qt/PaintBox.h"

namespace {

// The fonts of the definition, by the nearest families this system has.
const QStringList kSansFamilies = {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")};
const QStringList kArialFamilies = {QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                                    QStringLiteral("DejaVu Sans")};

QFont PixelFont(const QStringList& families, int pixels, bool bold) {
  QFont font;
  font.setFamilies(families);
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

// The hints of the definition, each with a line that tells what a click does.
const QString kElementHint =
    QStringLiteral(" Klik hier \nLinksklik: volgende soort element; rechtsklik: vorige soort");
const QString kLoadHint = QStringLiteral(" Klik hier\nKlik: belasting invoeren");
const QString kButtonHint = QStringLiteral(" Klik hier om waarde te veranderen");

void SetColor(QWidget* w, QPalette::ColorRole role, const QColor& color) {
  QPalette palette = w->palette();
  palette.setColor(role, color);
  w->setPalette(palette);
}

// A label keeps its place; a text wider than its width widens it, as the
// auto-sized labels of the definition do.
QLabel* AddLabel(QWidget* parent, const char* name, const QString& text, const QRect& place) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  const int needed = label->fontMetrics().horizontalAdvance(text);
  label->setGeometry(place.x(), place.y(), std::max(place.width(), needed), place.height());
  return label;
}

PaintBox* AddBox(QWidget* parent, const char* name, const QRect& place, const QString& hint) {
  auto* box = new PaintBox(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setGeometry(place);
  box->setToolTip(hint);
  return box;
}

QPushButton* AddButton(QWidget* parent, const char* name, const QString& caption, const QRect& place) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setGeometry(place);
  button->setToolTip(kButtonHint);
  button->setFocusPolicy(Qt::ClickFocus);
  button->setAutoDefault(false);
  return button;
}

}  // namespace

void TForm1::CreateComponents() {
  setWindowTitle(QStringLiteral("Vorlek (Een Impedantie Aanpasprogramma)"));
  client_ = new QWidget(this);
  client_->setObjectName(QStringLiteral("ClientArea"));
  client_->setFont(PixelFont(kSansFamilies, 13, true));
  client_->setAutoFillBackground(true);
  SetColor(client_, QPalette::Window, Qt::white);
  setCentralWidget(client_);
  client_->resize(kDesignClientSize);

  SmithPbox = new PaintBox(client_);
  SmithPbox->setObjectName(QStringLiteral("SmithPbox"));
  SmithPbox->setGeometry(0, 0, 389, 400);
  SmithPbox->setFont(PixelFont(kArialFamilies, 9, false));
  SmithPbox->canvas().SetFontFamily(kArialFamilies.first());

  CreateSchema(client_);
  CreateMenu();
  resize(kDesignClientSize.width(),
         kDesignClientSize.height() + menuBar()->heightForWidth(kDesignClientSize.width()));
}

void TForm1::CreateMenu() {
  auto item = [this](QMenu* menu, const char* name, const QString& caption) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    this->addAction(action);  // its shortcut works wherever the focus is in the window
    return action;
  };
  // Alt+B and Alt+H open the menus; the usual keys of the file commands.
  Bestand1 = menuBar()->addMenu(QStringLiteral("&Bestand"));
  Bestand1->setObjectName(QStringLiteral("Bestand1"));
  Nieuw1 = item(Bestand1, "Nieuw1", QStringLiteral("&Nieuw"));
  Nieuw1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
  Openen1 = item(Bestand1, "Openen1", QStringLiteral("&Openen"));
  Openen1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  Bewaren = item(Bestand1, "Bewaren", QStringLiteral("&Bewaren"));
  Bewaren->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  N1 = Bestand1->addSeparator();
  N1->setObjectName(QStringLiteral("N1"));
  Afsluiten1 = item(Bestand1, "Afsluiten1", QStringLiteral("&Stoppen"));
  Afsluiten1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  CreateMeasurementMenuItems(*this, Bestand1, N1);

  Beeld1 = menuBar()->addMenu(QStringLiteral("B&eeld"));
  Beeld1->setObjectName(QStringLiteral("Beeld1"));
  CreateBandMenuItems(*this, Beeld1);
  CreateLossMenuItems(*this, Beeld1);
  Ontwerp1 = menuBar()->addMenu(QStringLiteral("&Ontwerp"));
  Ontwerp1->setObjectName(QStringLiteral("Ontwerp1"));
  CreateMatchMenuItems(*this, Ontwerp1);
  Standaardwaarden1 = menuBar()->addMenu(QStringLiteral("&Standaardwaarden"));
  Standaardwaarden1->setObjectName(QStringLiteral("Standaardwaarden1"));
  CreateStandardValuesMenuItems(*this, Standaardwaarden1);

  Help1 = menuBar()->addMenu(QStringLiteral("&Help"));
  Help1->setObjectName(QStringLiteral("Help1"));
  Help2 = item(Help1, "Help2", QStringLiteral("&Help"));
  Help2->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
  About1 = item(Help1, "About1", QStringLiteral("&About"));
  desktop_ = std::make_unique<DesktopParts>(*this);
}

void TForm1::CreateSchema(QWidget* client) {
  Schema = new QGroupBox(QStringLiteral("Schakelschema"), client);
  Schema->setObjectName(QStringLiteral("Schema"));
  Schema->setFont(PixelFont(kSansFamilies, 11, true));
  Schema->setAutoFillBackground(true);
  SetColor(Schema, QPalette::Window, QApplication::palette().color(QPalette::Button));
  Schema->setGeometry(SchemaPlace(kDesignClientSize));

  ZinBox = AddBox(Schema, "ZinBox", {4, 24, 43, 89}, QString());
  // The input box takes no part in the dialogue with the user, but its place
  // shows the input terminals: it stays visible and lets the mouse through.
  ZinBox->setAttribute(Qt::WA_TransparentForMouseEvents);
  PaintBox3 = AddBox(Schema, "PaintBox3", {48, 24, 49, 89}, kElementHint);
  PaintBox2 = AddBox(Schema, "PaintBox2", {98, 24, 49, 89}, kElementHint);
  PaintBox1 = AddBox(Schema, "PaintBox1", {148, 24, 49, 89}, kElementHint);
  ZlBox = AddBox(Schema, "ZlBox", {198, 24, 43, 89}, kLoadHint);
  ELabel = AddLabel(Schema, "ELabel", QStringLiteral("    3           2          1   "), {52, 116, 136, 13});
  boxes_[static_cast<int>(Box::PaintBox1)] = PaintBox1;
  boxes_[static_cast<int>(Box::PaintBox2)] = PaintBox2;
  boxes_[static_cast<int>(Box::PaintBox3)] = PaintBox3;
  boxes_[static_cast<int>(Box::ZlBox)] = ZlBox;
  boxes_[static_cast<int>(Box::ZinBox)] = ZinBox;
  CreatePanel();
}

void TForm1::CreatePanel() {
  Panel1 = new QFrame(Schema);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Panel1->setFont(PixelFont(kSansFamilies, 9, true));
  Panel1->setGeometry(PanelPlace(Schema->size()));
  CreatePanelFields();
  CreatePanelControls();
}

QLineEdit* TForm1::AddEdit(const char* name, const QRect& place, bool readOnly, bool tabStop) {
  auto* edit = new QLineEdit(QString::fromLatin1(name), Panel1);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setGeometry(place);
  edit->setReadOnly(readOnly);
  edit->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
  edit->setCursorPosition(0);
  return edit;
}

// The readouts and the value rows, top to bottom.
void TForm1::CreatePanelFields() {
  const QFont readoutFont = PixelFont(kSansFamilies, 9, false);
  AddLabel(Panel1, "Label6", QStringLiteral("Z in"), {4, 8, 23, 13});
  Edit6 = AddEdit("Edit6", {28, 4, 209, 20}, false, false);
  AddLabel(Panel1, "Label5", QStringLiteral("Z in"), {4, 32, 23, 13});
  Edit5 = AddEdit("Edit5", {28, 28, 209, 21}, false, false);
  for (QLineEdit* readout : {Edit5, Edit6}) {
    readout->setFont(readoutFont);
    SetColor(readout, QPalette::Text, Qt::red);
  }
  AddLabel(Panel1, "Label4", QStringLiteral("   3"), {4, 56, 20, 13});
  Edit3 = AddEdit("Edit3", {28, 52, 209, 20}, true, true);
  AddLabel(Panel1, "Label3", QStringLiteral("   2"), {4, 80, 20, 13});
  Edit2 = AddEdit("Edit2", {28, 76, 209, 20}, true, true);
  AddLabel(Panel1, "Label2", QStringLiteral("   1"), {4, 104, 20, 13});
  Edit1 = AddEdit("Edit1", {28, 100, 209, 20}, true, true);
  AddLabel(Panel1, "Label1", QStringLiteral("Z L"), {4, 128, 20, 13});
  Edit4 = AddEdit("Edit4", {28, 124, 209, 20}, true, true);
  // Tab runs through the rows as they stand on screen.
  setTabOrder(Edit3, Edit2);
  setTabOrder(Edit2, Edit1);
  setTabOrder(Edit1, Edit4);
}

// Fo and SWR, the mouse readout, Z norm, the frequency and its bar.
void TForm1::CreatePanelControls() {
  AddLabel(Panel1, "FoLabel", QStringLiteral("Fo (MHz):"), {8, 152, 56, 13});
  FoEdit = AddEdit("FoEdit", {68, 148, 57, 20}, true, false);
  AddLabel(Panel1, "SWRlabel", QStringLiteral("SWR:"), {132, 152, 34, 13});
  SWRedit = AddEdit("SWRedit", {172, 148, 65, 20}, false, false);
  AddLabel(Panel1, "Label7", QStringLiteral("Muis        Z :"), {4, 176, 75, 13});
  MuisPosEdit = AddEdit("MuisPosEdit", {88, 172, 149, 20}, true, false);
  AddLabel(Panel1, "Label8", QStringLiteral("rho :"), {52, 200, 27, 13});
  RhoEdit = AddEdit("RhoEdit", {88, 196, 149, 20}, true, false);
  ZnButton = AddButton(Panel1, "ZnButton", QStringLiteral("Z n (ohm)"), {4, 220, 65, 21});
  ZnEdit = AddEdit("ZnEdit", {68, 220, 33, 20}, true, false);
  FreqButton = AddButton(Panel1, "FreqButton", QStringLiteral("Freq. (MHz)"), {108, 220, 73, 21});
  FreqText = AddEdit("FreqText", {180, 220, 57, 20}, true, false);
  ScrollBar1 = new QScrollBar(Qt::Horizontal, Panel1);
  ScrollBar1->setObjectName(QStringLiteral("ScrollBar1"));
  ScrollBar1->setGeometry(108, 240, 129, 17);
  ScrollBar1->setFocusPolicy(Qt::StrongFocus);

  const Field order[kFieldCount] = {Field::Edit1,    Field::Edit2,  Field::Edit3,       Field::Edit4,
                                    Field::Edit5,    Field::Edit6,  Field::SWRedit,     Field::FoEdit,
                                    Field::FreqText, Field::ZnEdit, Field::MuisPosEdit, Field::RhoEdit};
  QLineEdit* const widgets[kFieldCount] = {Edit1,   Edit2,  Edit3,    Edit4,  Edit5,       Edit6,
                                           SWRedit, FoEdit, FreqText, ZnEdit, MuisPosEdit, RhoEdit};
  for (int i = 0; i < kFieldCount; ++i) edits_[static_cast<int>(order[i])] = widgets[i];
}

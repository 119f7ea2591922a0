#pragma once
#include <QList>
#include <QObject>
#include <QPair>
#include <QRectF>
#include <QString>
#include <string>

class QAction;
class QPrinter;
class TForm1;

// One A4 page of the design: the file name and the date at the top, the
// chart as large as the page is wide, the schematic with the rows of its
// positions, the Z in readouts, the SWR and the frequencies below it.
namespace printpage {

// Where the page has put its parts, in the printer's device units from the
// paper's top-left corner.
struct Placed {
  QRectF chart;      // the chart box's square
  QRectF schematic;  // the schematic's tiles
};

// Sets the printer to one A4 page in portrait, the whole paper ours, the
// document named after the schema (what the print dialog suggests for a PDF),
// "Vorlek" while the design has no file.
void PrepareA4(QPrinter& printer, const std::string& schemaPath = {});

// The lines of text beside the schematic: each label in the interface
// language and the field's text as it reads, without the blank a row starts
// with.
QList<QPair<QString, QString>> Readouts(TForm1& form);

// The date at the top of the page, in the interface language.
QString PageDate();

// Paints the page on a printer set so.
Placed Print(TForm1& form, QPrinter& printer);

}  // namespace printpage

// "Afdrukken…" (Ctrl+P) through the print dialog, and "Afdrukvoorbeeld",
// which shows the page first.
class PrintItems : public QObject {
  Q_OBJECT
 public:
  PrintItems(TForm1& form, QAction* before);
  QAction* print() const { return print_; }
  QAction* preview() const { return preview_; }

 private:
  void PrintClick();
  void PreviewClick();

  TForm1& form_;
  QAction* print_;
  QAction* preview_;
};

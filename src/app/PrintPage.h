#pragma once
#include <QObject>
#include <QRectF>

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

// Sets the printer to one A4 page in portrait, the whole paper ours.
void PrepareA4(QPrinter& printer);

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

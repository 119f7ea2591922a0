#pragma once
#include "design/Design.h"
#include "rf/Sweep.h"

class QWidget;

// "Exporteren…" of the band window: a save dialog (not the platform's own)
// for a CSV or a Touchstone .s1p file, then the design's sweep over the band
// written with the writers of the headless sweep, replacing the file in one
// step; with the losses while they are shown. A file that cannot be written
// raises the platform's error.
void ExportSweep(QWidget* parent, const Design& design, const Band& band, bool losses);

#pragma once
#include <functional>

class QWidget;

// Runs `show` now and again each time `watched` is told of a new interface
// language, so that a text set from outside a widget's own changeEvent (the
// caption of an item a feature adds to a menu) follows the language too. The
// watch ends with the widget.
void ShowTranslated(QWidget* watched, std::function<void()> show);

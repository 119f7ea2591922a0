#pragma once

class QAction;
class QMenu;
class TForm1;

// The menu items of the measured load, "Belasting uit meting..."
// (MetingOpenen1) and "Meting loslaten" (MetingLoslaten1), put into the menu
// before `before` and wired to the presenter's handlers. Only one of them is
// enabled at a time: the first while no measurement is active.
void CreateMeasurementMenuItems(TForm1& form, QMenu* menu, QAction* before);

#pragma once
class QWidget;

// Opens the help file "VORLEK.HLP" at its contents in the program's own help
// viewer. The file is looked for beside the executable, then in the installed
// data folder; a missing file is reported by the viewer itself.
void ShowHelpContents(QWidget* parent);

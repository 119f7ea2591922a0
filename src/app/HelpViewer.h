#pragma once
#include <QString>
#include <QStringList>

class QWidget;

// Opens the manual of the interface language ("VORLEK.HLP", "VORLEK_EN.HLP")
// at its contents in the program's own help viewer. The file is looked for
// beside the executable, then in the installed data folder; a missing file is
// reported by the viewer itself. The viewer follows a new interface language
// with the manual in that language, at the same place.
void ShowHelpContents(QWidget* parent);

// The folders searched for the help file, in this order: the executable's
// folder, the data folder next to it (an installation moved to another
// prefix), the data folder the program was installed into.
QStringList HelpFolders();

// The path of the readable file of that name in the first folder that has
// one, or an empty text when none has.
QString FindHelpFile(const QStringList& folders, const QString& fileName);

// The manual of the interface language in the first folder that has it;
// without one anywhere the Dutch manual, the program's own; else empty.
QString FindHelpFile(const QStringList& folders);

// Shows the file at its contents in the one viewer window, or, when path is
// empty, the viewer's message naming the folders searched. Returns the window.
QWidget* ShowHelpFile(QWidget* parent, const QString& path, const QStringList& searched);

#pragma once
#include <QString>
#include <string>

// Texts for standard output and standard error, which a terminal shows in
// the encoding of the user's locale (LC_ALL, LC_CTYPE, LANG). Under a locale
// without one of its own (C, POSIX) that is UTF-8, as elsewhere in the system;
// a character the encoding lacks is written as near as it has one, else '?'.
std::string ForConsole(const QString& text);

// The same for a text of the core, which is Latin-1.
std::string ForConsoleFromLatin1(const std::string& text);

// The text as one line: a line break and the other control characters are
// written as escapes ("\n", "\r", "\t", "\x1B"), so that a file name holding
// one cannot start a line of its own.
std::string OnOneLine(const std::string& text);

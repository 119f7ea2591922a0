#pragma once
#include <QString>
#include <memory>

class QTranslator;

// The interface language: Dutch, the program's own and the default, or
// English. The choice is kept in the settings under "Taal/Interface".
enum class Language { kDutch, kEnglish };

// The language saved in the settings; Dutch when none (or an unknown one) is.
// Needs no application object, so that the command line can follow it too.
Language SavedLanguage();
void SaveLanguage(Language language);

// The program's own translation into the language, loaded from the
// resources; none for Dutch, the language its texts are written in. Needs no
// application object.
std::unique_ptr<QTranslator> ProgramTranslator(Language language);

// Installs the translations of the language: the program's own (none for
// Dutch, its source language) and Qt's for its standard dialogs (qtbase_nl
// for Dutch), and lets the core's texts through them. Every window gets its
// LanguageChange event before this returns, so that it shows the language at
// once. Needs the application object.
void InstallLanguage(Language language);

// For a run without an application object (the sweep without a window): the
// core's texts in the language from now on, through the program's own
// translation.
void UseLanguageWithoutApplication(Language language);

// The language installed last; Dutch before any is.
Language InstalledLanguage();

// Saves the language and installs it.
void ChooseLanguage(Language language);

// The file name of the manual in the language: "VORLEK.HLP", "VORLEK_EN.HLP".
QString ManualFileName(Language language);

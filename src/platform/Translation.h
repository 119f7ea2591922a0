#pragma once
#include <initializer_list>
#include <string>
#include <vector>

// The program's texts are written in Dutch, its source language, and shown
// in the interface language. The core knows no Qt: it marks each text for
// the translation tool, lupdate, which is told that VORLEK_TEXT spells
// QT_TRANSLATE_NOOP and Translated spells QCoreApplication::translate, and
// asks Translated() for the text where it builds one for the screen. The
// window installs Qt's translation as the translator; without one (the core's
// tests, the fuzzers) every text is its Dutch source.
//
// Sources are UTF-8, as lupdate reads them; what Translated gives back is a
// core string (Latin-1).

// Marks a text for lupdate; the text itself, untranslated.
#define VORLEK_TEXT(context, text) text

// Gives the translation of a source text in a context, as a core string.
using Translator = std::string (*)(const char* context, const char* source);

// The translator every Translated() asks from now on; nullptr for none.
void SetTranslator(Translator translator);

// The source text in the interface language.
std::string Translated(const char* context, const char* source);
std::string Translated(const char* context, const std::string& source);

// The text with each of its places %1..%9 replaced by the value of that
// number, in one pass, so that a value holding a "%" stays as it is.
std::string FillPlaces(const std::string& pattern, std::initializer_list<std::string> values);
std::string FillPlaces(const std::string& pattern, const std::vector<std::string>& values);

// The UTF-8 text as Latin-1 bytes, a character beyond Latin-1 as '?'; a text
// that is no well-formed UTF-8 is taken to be Latin-1 already.
std::string Latin1FromUtf8(const std::string& utf8);

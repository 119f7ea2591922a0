#include "app/Language.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>
#include <memory>
#include <string>

#include "platform/Translation.h"

namespace {

const QString kLanguageKey = QStringLiteral("Taal/Interface");

struct Installed {
  Language language = Language::kDutch;
  std::unique_ptr<QTranslator> program;
  std::unique_ptr<QTranslator> qt;
};

Installed& Current() {
  static Installed installed;
  return installed;
}

QSettings Settings() { return QSettings(QStringLiteral("Vorlek"), QStringLiteral("Vorlek")); }

// The core's texts through Qt's translation. A text the translation does not
// know stays as it was, also when it is no UTF-8.
std::string CoreTranslation(const char* context, const char* source) {
  const QString translated = QCoreApplication::translate(context, source);
  if (translated == QString::fromUtf8(source)) return Latin1FromUtf8(source);
  return translated.toLatin1().toStdString();
}

// The translator installed, when there is one.
std::unique_ptr<QTranslator> Installing(std::unique_ptr<QTranslator> translator) {
  if (translator != nullptr) QCoreApplication::installTranslator(translator.get());
  return translator;
}

// Qt's translation of its own texts into the language.
std::unique_ptr<QTranslator> QtTranslator(Language language) {
  auto translator = std::make_unique<QTranslator>();
  const QString name =
      language == Language::kDutch ? QStringLiteral("qtbase_nl") : QStringLiteral("qtbase_en");
  if (!translator->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) return nullptr;
  return translator;
}

}  // namespace

// The translations are compiled into the static library: registering them
// also keeps the linker from leaving them out. (Q_INIT_RESOURCE declares a
// function of the global namespace, so this stands outside any namespace.)
static void RegisterTranslations() {
  static const bool registered = [] {
    Q_INIT_RESOURCE(vorlek_translations);
    return true;
  }();
  (void)registered;
}

std::unique_ptr<QTranslator> ProgramTranslator(Language language) {
  if (language == Language::kDutch) return nullptr;
  RegisterTranslations();
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(QStringLiteral("vorlek_en"), QStringLiteral(":/i18n"))) return nullptr;
  return translator;
}

Language SavedLanguage() {
  return Settings().value(kLanguageKey).toString() == QLatin1String("en") ? Language::kEnglish
                                                                          : Language::kDutch;
}

void SaveLanguage(Language language) {
  Settings().setValue(kLanguageKey,
                      language == Language::kEnglish ? QStringLiteral("en") : QStringLiteral("nl"));
}

void InstallLanguage(Language language) {
  Installed& installed = Current();
  for (auto* translator : {installed.program.get(), installed.qt.get()})
    if (translator != nullptr) QCoreApplication::removeTranslator(translator);
  installed.program.reset();
  installed.qt.reset();
  installed.language = language;
  SetTranslator(&CoreTranslation);
  installed.program = Installing(ProgramTranslator(language));
  // Qt's own buttons and dialogs speak the language too: Ja, Nee, Annuleren.
  installed.qt = Installing(QtTranslator(language));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

namespace {

// Asked without an application object, which QCoreApplication::translate needs.
std::string TranslationWithoutApplication(const char* context, const char* source) {
  const QTranslator* translator = Current().program.get();
  const QString translated = translator ? translator->translate(context, source) : QString();
  if (translated.isEmpty()) return Latin1FromUtf8(source);
  return translated.toLatin1().toStdString();
}

}  // namespace

void UseLanguageWithoutApplication(Language language) {
  Installed& installed = Current();
  installed.language = language;
  installed.program = ProgramTranslator(language);
  SetTranslator(&TranslationWithoutApplication);
}

Language InstalledLanguage() { return Current().language; }

void ChooseLanguage(Language language) {
  SaveLanguage(language);
  InstallLanguage(language);
}

QString ManualFileName(Language language) {
  return language == Language::kEnglish ? QStringLiteral("VORLEK_EN.HLP") : QStringLiteral("VORLEK.HLP");
}

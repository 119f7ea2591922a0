#include "app/HeadlessSweep.h"

#include <QLocale>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>

#include "app/Language.h"
#include "app/LossMenu.h"
#include "app/Version.h"
#include "design/BandSweep.h"
#include "files/DesignFile.h"
#include "files/FileIO.h"
#include "files/MeasurementFile.h"
#include "files/SchemaFile.h"
#include "files/SweepExport.h"
#include "platform/Format.h"
#include "platform/Translation.h"
#include "platform/qt/DecimalSeparatorOf.h"

namespace {

constexpr int kExitFailure = 2;

// A reason to stop, told in one line.
class Refusal : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::string Filled(const char* pattern, std::initializer_list<std::string> values) {
  return FillPlaces(Translated("Vorlek", pattern), values);
}

void Say(const std::string& line) { std::fprintf(stderr, "vorlek: %s\n", line.c_str()); }

void Warn(const std::string& text) { Say(Filled(VORLEK_TEXT("Vorlek", "waarschuwing: %1"), {text})); }

// The schema opened as Open opens it into a design after the reset.
Design OpenedSchema(const std::string& path) {
  try {
    const std::string absolute = AbsolutePath(path);
    std::vector<std::string> lines = BufferFromBytes(ReadFileBytes(absolute, kSchemaMaxBytes + 1));
    const SchemaData data = ReadSchema(lines);
    Edit edit = OpenedDesign(ResetDesign(Design{}), absolute, std::move(lines), data);
    if (edit.failure) std::rethrow_exception(edit.failure);
    for (const Notice& notice : edit.notices) Warn(notice.text);
    return edit.design;
  } catch (const std::exception& e) {
    throw Refusal(Filled(VORLEK_TEXT("Vorlek", "het schema kan niet geopend worden: %1"), {e.what()}));
  }
}

// The band asked for, filled in from the schema's band or else its default.
Band BandOf(const SweepRequest& request, const Design& d) {
  const Band shown = design::BandOrDefault(d);
  Band band{request.fromMHz.value_or(shown.startMHz), request.toMHz.value_or(shown.stopMHz),
            request.points.value_or(shown.points)};
  if (band.points == 1 ? band.startMHz > band.stopMHz : !(band.startMHz < band.stopMHz))
    throw Refusal(
        Filled(VORLEK_TEXT("Vorlek", "de band loopt van %1 tot %2 MHz: --from moet lager zijn dan --to"),
               {SweepNumber(band.startMHz), SweepNumber(band.stopMHz)}));
  return band;
}

// The frequencies outside a measured load's range have their line from the
// measurement already (SweepLoadOfSchema).
void WarnAboutGaps(const design::CountedSweep& sweep, int points) {
  if (sweep.notComputable > 0)
    Warn(Filled(
        VORLEK_TEXT("Vorlek", "bij %1 van de %2 frequenties is Z in niet te berekenen; die zijn weggelaten"),
        {std::to_string(sweep.notComputable), std::to_string(points)}));
}

std::string Written(const SweepRequest& request, const Design& d, const std::vector<BandSample>& samples) {
  if (request.format == SweepRequest::Format::kCsv) return SweepCsv(samples);
  return SweepTouchstone(samples, d.znorm, std::string("Vorlek ") + kVersionNumber, d.fileName);
}

void WriteOut(const SweepRequest& request, const std::string& text) {
  if (!request.output.empty()) {
    try {
      WriteFileAtomically(AbsolutePath(request.output), text);
    } catch (const std::exception& e) {
      throw Refusal(e.what());
    }
    return;
  }
  if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0)
    throw Refusal(Filled(VORLEK_TEXT("Vorlek", "de standaarduitvoer kan niet geschreven worden"), {}));
}

int Sweep(const SweepRequest& request) {
  // The file's numbers carry the system's separator, as they do for Open.
  DecimalSeparator = DecimalSeparatorOf(QLocale::system());
  const Design d = OpenedSchema(request.file);
  if (!(d.znorm > 0))
    throw Refusal(Filled(
        VORLEK_TEXT("Vorlek", "Z n van het schema moet groter dan 0 ohm zijn voor een frequentieverloop"),
        {}));
  const Band band = BandOf(request, d);
  // The load as the window would have it: the measurement the schema names.
  const SweepLoad load = SweepLoadOfSchema(d, band);
  // The losses as the window would show them: "Verliezen" as it was left.
  const design::CountedSweep sweep = design::SweepDesignCounted(d, load.load, band, SavedLossesShown());
  const std::string text = Written(request, d, sweep.samples);
  for (const std::string& warning : load.warnings) Warn(warning);
  if (!load.leftOut.empty()) Say(load.leftOut);
  WarnAboutGaps(sweep, band.points);
  WriteOut(request, text);
  return 0;
}

}  // namespace

int RunHeadlessSweep(const SweepRequest& request) {
  UseLanguageWithoutApplication(SavedLanguage());
  try {
    return Sweep(request);
  } catch (const std::exception& e) {
    Say(e.what());
    return kExitFailure;
  }
}

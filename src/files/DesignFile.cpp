#include "files/DesignFile.h"

#include "design/Quality.h"
#include "design/ValueEntry.h"
#include "platform/Format.h"
#include "rf/LossyElements.h"

SchemaTexts SchemaTextsOf(const Design& d) {
  SchemaTexts t;
  t.freqText = d.freqText;
  t.zLoadReText = d.loadReText;
  t.zLoadImText = d.loadImText;
  t.znormText = d.znormText;
  t.foText = d.foText;
  for (int p = 1; p <= 3; ++p) {
    t.kinds[p] = d.Kind(p);
    t.valueTexts[p] = d.ValueText(p);
    t.lineZ0Texts[p] = FloatToStr(d.LineZ0(p));
    if (TakesQuality(d.Kind(p)) && d.Quality(p)) t.qualityTexts[p] = d.QualityText(p);
  }
  return t;
}

Design WithSchemaWritten(const Design& d) {
  Design next = d;
  WriteSchema(next.fileLines, SchemaTextsOf(d));
  return next;
}

Edit OpenedDesign(const Design& d, const std::string& path, std::vector<std::string> lines,
                  const SchemaData& data) {
  Edit edit(d);
  Design& next = edit.design;
  const SchemaTexts& t = data.texts;
  next.fileName = path;
  next.fileLines = std::move(lines);
  next.caption = "Vorlek " + path;
  next.freqText = t.freqText;
  next.freqMHz = data.freqMHz;
  next.loadReText = t.zLoadReText;
  next.loadImText = t.zLoadImText;
  next.znormText = t.znormText;
  next.znorm = data.znorm;
  next.foText = t.foText;
  edit.recentreSweep = true;
  next.foOmega = data.foOmega;
  auto keep = [&edit](std::optional<Notice> notice) {
    if (notice) edit.notices.push_back(*notice);
  };
  keep(design::ParseElementText(next, 4));
  for (int p = 1; p <= 3; ++p) {
    next.Row(p) = " geen";
    next.Kind(p) = t.kinds[p];
    next.ValueText(p) = t.valueTexts[p];
    next.lineZ0Text = t.lineZ0Texts[p];
    keep(design::ParseElementText(next, p));
    next.QualityText(p) = t.qualityTexts[p];
    keep(design::ParseQualityText(next, p));
  }
  return edit;
}

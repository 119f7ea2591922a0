#include "files/DesignFile.h"

#include "design/ValueEntry.h"
#include "files/BandLines.h"
#include "platform/Format.h"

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
  }
  return t;
}

Design WithSchemaWritten(const Design& d) {
  Design next = d;
  WriteSchema(next.fileLines, SchemaTextsOf(d));
  WriteBandLines(next.fileLines, d.band);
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
  }
  next.band = ReadBandLines(next.fileLines, edit.notices);
  return edit;
}

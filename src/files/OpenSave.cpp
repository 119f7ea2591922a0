#include <string>
#include <vector>

#include "files/FileIO.h"
#include "files/SchemaFile.h"
#include "network/VorlekModule.h"
#include "platform/Format.h"

namespace {

// The fields that Open writes.
constexpr Field kOpenFields[] = {Field::FreqText, Field::ZnEdit, Field::FoEdit, Field::Edit1,
                                 Field::Edit2,    Field::Edit3,  Field::Edit4};

// Everything Open may change, taken before it changes anything, so that an
// error halfway through puts the design, the window and the buffer back.
class OpenSnapshot {
 public:
  explicit OpenSnapshot(VorlekModule& m) : m_(m) {
    for (int i = 1; i <= 4; ++i) {
      kinds_[i] = m.ElementKinds[i];
      values_[i] = m.ElementValues[i];
      texts_[i] = m.ElementTexts[i];
    }
    for (int i = 1; i <= 3; ++i) lineZ0_[i] = m.LineZ0[i];
    zLoadIm_ = m.ZLoadIm;
    zLoadImText_ = m.ZLoadImText;
    lineZ0Text_ = m.LineZ0Text;
    znorm_ = m.Znorm;
    freqMHz_ = m.FreqMHz;
    foOmega_ = m.FoOmega;
    fileName_ = m.FileName;
    dataMemo_ = m.DataMemo;
    caption_ = m.View().Caption();
    for (Field f : kOpenFields) fields_.push_back(m.View().Text(f));
    scrollPosition_ = m.View().ScrollPosition();
  }

  void Restore() {
    for (int i = 1; i <= 4; ++i) {
      m_.ElementKinds[i] = kinds_[i];
      m_.ElementValues[i] = values_[i];
      m_.ElementTexts[i] = texts_[i];
    }
    for (int i = 1; i <= 3; ++i) m_.LineZ0[i] = lineZ0_[i];
    m_.ZLoadIm = zLoadIm_;
    m_.ZLoadImText = zLoadImText_;
    m_.LineZ0Text = lineZ0Text_;
    m_.Znorm = znorm_;
    m_.FreqMHz = freqMHz_;
    m_.FoOmega = foOmega_;
    m_.FileName = fileName_;
    m_.DataMemo = dataMemo_;
    FormView& v = m_.View();
    v.SetCaption(caption_);
    for (std::size_t i = 0; i < fields_.size(); ++i) v.SetText(kOpenFields[i], fields_[i]);
    v.SetScrollPosition(scrollPosition_);
    for (int i = 1; i <= 3; ++i) m_.DrawTile(m_.SchemaBoxes[i], m_.ElementKinds[i]);
  }

 private:
  VorlekModule& m_;
  std::int16_t kinds_[5] = {};
  Real values_[5], lineZ0_[4], zLoadIm_, znorm_, freqMHz_, foOmega_;
  std::string texts_[5], zLoadImText_, lineZ0Text_, fileName_, caption_;
  std::vector<std::string> dataMemo_;
  std::vector<std::string> fields_;
  int scrollPosition_ = 0;
};

// Puts a checked schema into the design, the window and the buffer.
void ApplySchema(VorlekModule& m, const std::string& path, std::vector<std::string> lines,
                 const SchemaData& d) {
  FormView& v = m.View();
  const SchemaTexts& t = d.texts;
  m.FileName = path;
  m.DataMemo = std::move(lines);
  v.SetCaption("Vorlek " + m.FileName);
  v.SetText(Field::FreqText, t.freqText);
  m.FreqMHz = d.freqMHz;
  m.ZLoadReText = t.zLoadReText;
  m.ZLoadImText = t.zLoadImText;
  v.SetText(Field::ZnEdit, t.znormText);
  m.Znorm = d.znorm;
  m.SetFoEditText(t.foText);
  m.FoOmega = d.foOmega;
  m.ParseElementText(4);
  for (int p = 1; p <= 3; ++p) {
    v.SetText(m.ValueEdits[p], " geen");
    m.ElementKinds[p] = t.kinds[p];
    m.DrawTile(m.SchemaBoxes[p], t.kinds[p]);
    m.ElementTexts[p] = t.valueTexts[p];
    m.LineZ0Text = t.lineZ0Texts[p];
    m.ParseElementText(p);
  }
}

// Reads and checks the whole file before the design takes any of it; an
// error anywhere leaves everything as it was.
void OpenSchemaFile(VorlekModule& m, const std::string& path) {
  std::vector<std::string> lines = BufferFromBytes(ReadFileBytes(path, kSchemaMaxBytes + 1));
  const SchemaData data = ReadSchema(lines);
  OpenSnapshot snapshot(m);
  try {
    ApplySchema(m, path, std::move(lines), data);
  } catch (...) {
    snapshot.Restore();
    throw;
  }
}

SchemaTexts DesignTexts(VorlekModule& m) {
  FormView& v = m.View();
  SchemaTexts t;
  t.freqText = v.Text(Field::FreqText);
  t.zLoadReText = m.ZLoadReText;
  t.zLoadImText = m.ZLoadImText;
  t.znormText = v.Text(Field::ZnEdit);
  t.foText = v.Text(Field::FoEdit);
  for (int p = 1; p <= 3; ++p) {
    t.kinds[p] = m.ElementKinds[p];
    t.valueTexts[p] = m.ElementTexts[p];
    t.lineZ0Texts[p] = FloatToStr(m.LineZ0[p]);
  }
  return t;
}

}  // namespace

void VorlekModule::BewarenClick() {
  WriteSchema(DataMemo, DesignTexts(*this));
  std::string chosen = FileName;
  if (!View().ExecuteSaveDialog(chosen)) return;
  const std::string previousName = FileName;
  const std::string previousLine0 = DataMemo[kLinePath];
  FileName = chosen;
  DataMemo[kLinePath] = FileName;
  try {
    WriteFileAtomically(FileName, BytesFromBuffer(DataMemo));
  } catch (...) {
    // Nothing was saved, so the design still belongs to the file it came from.
    FileName = previousName;
    DataMemo[kLinePath] = previousLine0;
    throw;
  }
}

void VorlekModule::Openen1Click() {
  // Given no name, the open dialog starts with the one last chosen in it.
  std::string chosen;
  if (View().ExecuteOpenDialog(chosen)) OpenSchemaFile(*this, chosen);
  EvaluateNetwork();
}

// What an opened schema names and the design cannot take up (a measurement
// that is missing or refused, a band line that is ignored) is saved as the
// file had it, and in the recovery file too, until the user lets it go or
// puts something in its place.
#include <filesystem>
#include <functional>

#include "design/BandEntry.h"
#include "files/RecoveryText.h"
#include "files/SchemaFile.h"
#include "presenter/MeasurementFixture.h"

namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

const char* const kRefused = "# MHz S RI R 50\n100 0 0\n";  // one frequency only

class UnreadLines : public MeasurementTest {
 protected:
  // A design with a typed load and this measurement, saved; the file's bytes.
  std::string SavedWithMeasurement(const std::string& schema, const std::string& measurement) {
    m.LoadPictureClick();
    TypeLoad("25", "-50");
    TakeUp(measurement);
    Save(schema);
    return ReadBytes(schema);
  }
  // "Openen" after "Nieuw", with the messages of this opening only.
  void Reopen(const std::string& schema) {
    m.LoadPictureClick();
    view.messages.clear();
    Open(schema);
  }
  using Pair = std::pair<std::string, std::string>;
  // The lines from..from+1 of the file Save writes now.
  Pair SavedPair(const std::string& schema, int from) {
    Save(schema);
    const Lines lines = SplitLines(ReadBytes(schema));
    return {lines.at(from), lines.at(from + 1)};
  }
  // Save, the recovery text (whose line 0 names the schema, as the file's
  // does), and that text recovered and saved: each the file as it was.
  void ExpectKeptEverywhere(const std::string& schema, const std::string& bytes) {
    Save(schema);
    EXPECT_EQ(ReadBytes(schema), bytes);
    const std::string recovery = RecoveryBytes(D());
    EXPECT_EQ(recovery, bytes) << "recovery file";
    m.LoadPictureClick();
    m.RecoverDesign(recovery);
    Save(schema);
    EXPECT_EQ(ReadBytes(schema), bytes) << "recovered";
  }
  // What the user does after opening, and the two lines Save then writes.
  struct Step {
    const char* what;
    std::function<void()> action;
    Pair lines;
  };
  // Each step on the schema opened afresh (with one message), then `check`;
  // after them "Nieuw" and the opening of `plain`, a schema without the
  // lines, each of which leaves them empty.
  void ExpectSavedAfter(
      const std::string& schema, const std::string& plain, int from, std::vector<Step> steps,
      const std::function<void(const Step&)>& check = [](const Step&) {}) {
    steps.push_back({"Nieuw", [this] { m.LoadPictureClick(); }, {"", ""}});
    steps.push_back({"another schema", [this, plain] { Open(plain); }, {"", ""}});
    for (const Step& step : steps) {
      SCOPED_TRACE(step.what);
      Reopen(schema);
      ASSERT_EQ(view.messages.size(), 1u);
      step.action();
      check(step);
      EXPECT_EQ(SavedPair(dir / "kopie.EPN", from), step.lines);
    }
  }
  void SetBand(const design::BandTexts& texts) {
    m.CommitDesign(design::EnterBand(D(), texts).design, Presenter::Change::kBand,
                   Presenter::Shown::kEvaluation);
  }
};

TEST_F(UnreadLines, AMissingOrRefusedMeasurementIsSavedAsItWasNamed) {
  const struct {
    const char* what;
    const char* schema;
    const char* measurement;
    bool refused;
  } cases[] = {
      {"beside the schema, missing", "a/ontwerp.EPN", "a/antenne.s1p", false},
      {"in another folder (an absolute path), missing", "b/ontwerp.EPN", "b2/antenne.s1p", false},
      {"below the schema, refused", "c/ontwerp.EPN", "c/meet/antenne.s1p", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string schema = dir / c.schema, measurement = dir / c.measurement;
    fs::create_directories(fs::path(schema).parent_path());
    fs::create_directories(fs::path(measurement).parent_path());
    WriteBytes(measurement, kAntenna);
    const std::string bytes = SavedWithMeasurement(schema, measurement);
    ASSERT_EQ(SplitLines(bytes).at(11), "[Meting]");
    if (c.refused)
      WriteBytes(measurement, kRefused);
    else
      fs::remove(measurement);

    Reopen(schema);
    ASSERT_EQ(view.messages.size(), 1u);
    EXPECT_EQ(view.messages[0].type, MsgDlgType::mtWarning);
    EXPECT_FALSE(D().measurement.Active());
    EXPECT_EQ(Text(Field::Edit4), " 25 -50 j ohm");
    // "Meting loslaten" can let the name go; another can be taken up.
    EXPECT_FALSE(view.measurementActive);
    EXPECT_TRUE(view.measurementUnread);
    ExpectKeptEverywhere(schema, bytes);
  }
}

TEST_F(UnreadLines, LetGoReplacedOrNewAndTheNameGoesUndoBringsItBack) {
  const std::string schema = dir / "ontwerp.EPN", plain = dir / "zonder.EPN", other = dir / "ander.s1p";
  WriteBytes(other, kAntenna);
  m.LoadPictureClick();
  Save(plain);
  SavedWithMeasurement(schema, antenna);
  fs::remove(antenna);
  const Pair named{"[Meting]", "antenne.s1p"}, none{"", ""};
  const std::vector<Step> steps = {
      {"the typed load changed", [&] { TypeLoad("75", "0"); }, named},
      {"Meting loslaten", [&] { m.MetingLoslaten1Click(); }, none},
      {"Meting loslaten undone",
       [&] {
         m.MetingLoslaten1Click();
         m.Undo();
       },
       named},
      {"Meting loslaten undone and redone",
       [&] {
         m.MetingLoslaten1Click();
         m.Undo();
         m.Redo();
       },
       none},
      {"another measurement", [&] { TakeUp(other); }, {"[Meting]", "ander.s1p"}},
      {"another measurement let go",
       [&] {
         TakeUp(other);
         m.MetingLoslaten1Click();
       },
       none},
  };
  ExpectSavedAfter(schema, plain, 11, steps,
                   [&](const Step& step) { EXPECT_EQ(view.measurementUnread, step.lines == named); });
}

// Saved into another folder, a relative name is written as a readable
// measurement's would be: relative while the file lies in or below the new
// folder, else absolute, so that it goes on naming the same file.
TEST_F(UnreadLines, SavedElsewhereARelativeNameStillNamesTheSameFile) {
  fs::create_directories(dir / "project/meet");
  fs::create_directories(dir / "elders");
  const std::string measurement = dir / "project/meet/antenne.s1p";
  WriteBytes(measurement, kAntenna);
  SavedWithMeasurement(dir / "project/ontwerp.EPN", measurement);
  fs::rename(measurement, dir / "project/weg.s1p");
  Reopen(dir / "project/ontwerp.EPN");
  ASSERT_EQ(view.messages.size(), 1u);
  EXPECT_EQ(SavedPair(dir / "project/kopie.EPN", 11).second, "meet/antenne.s1p");
  EXPECT_EQ(SavedPair(dir / "project/meet/ontwerp.EPN", 11).second, "antenne.s1p");
  EXPECT_EQ(SavedPair(dir / "elders/ontwerp.EPN", 11).second, measurement);
  EXPECT_EQ(SavedPair(dir / "project/ontwerp.EPN", 11).second, "meet/antenne.s1p");

  // Back in its place, the measurement opens with the copy saved elsewhere.
  fs::rename(dir / "project/weg.s1p", measurement);
  Reopen(dir / "elders/ontwerp.EPN");
  EXPECT_TRUE(view.messages.empty());
  EXPECT_EQ(D().measurement.path, measurement);
}

TEST_F(UnreadLines, AnIgnoredBandLineIsSavedAsItStoodUntilABandIsSet) {
  const std::string schema = dir / "ontwerp.EPN", plain = dir / "zonder.EPN";
  m.LoadPictureClick();
  Save(plain);
  for (const char* ignored : {"150;50;201;2", "50;150;201", ""}) {
    SCOPED_TRACE(ignored);
    Lines lines = SplitLines(ReadBytes(plain));
    lines[kLinePath] = schema;
    lines[13] = "[Band]";
    lines[14] = ignored;
    WriteBytes(schema, JoinLines(lines));
    const std::string bytes = ReadBytes(schema);
    Reopen(schema);
    ASSERT_EQ(view.messages.size(), 1u);
    EXPECT_FALSE(D().band);
    ExpectKeptEverywhere(schema, bytes);
  }

  const Pair kept{"[Band]", ""}, set{"[Band]", "144;146;101;1.5"};
  const design::BandTexts good{"144", "146", "101", "1.5"}, reversed{"146", "144", "101", "1.5"};
  const std::vector<Step> steps = {
      {"a band that cannot be taken", [&] { SetBand(reversed); }, kept},
      {"a band set", [&] { SetBand(good); }, set},
      {"a band set and undone",
       [&] {
         SetBand(good);
         m.Undo();
       },
       kept},
  };
  ExpectSavedAfter(schema, plain, 13, steps);
}

}  // namespace

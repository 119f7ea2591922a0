#include <gtest/gtest.h>

#include "files/RecoveryText.h"
#include "files/SchemaFile.h"
#include "platform/Exceptions.h"

namespace {

// A design as entry leaves it: a load and an inductor, belonging to a file
// that had a line of a later feature.
Design Entered(const std::string& fileName) {
  Design d = ResetDesign(Design{});
  d.loadReText = "25";
  d.loadImText = "-50";
  d.Kind(1) = kSeriesInductor;
  d.ValueText(1) = "0.1194";
  d.LineZ0(2) = 75;  // no line now, but the file keeps it for every kind
  d.freqText = "14.2";
  d.fileName = fileName;
  d.fileLines[11] = "[Meting]";
  return d;
}

TEST(RecoveryText, LineZeroNamesTheDesignsFile) {
  const std::vector<std::string> lines = SplitLines(RecoveryBytes(Entered("/schemas/FILTER.EPN")));
  ASSERT_EQ(lines.size(), std::size_t(kSchemaLineCount));
  EXPECT_EQ(lines[0], "/schemas/FILTER.EPN");
  EXPECT_EQ(lines[kLineFreq], "14.2");
  EXPECT_EQ(lines[ValueLine(1)], "0.1194");
  EXPECT_EQ(lines[LineZ0Line(2)], "75");
  EXPECT_EQ(lines[11], "[Meting]");
  EXPECT_EQ(SplitLines(RecoveryBytes(Entered("")))[0], "");
}

TEST(RecoveryText, ReadsBackTheDesignWithItsFileOrNone) {
  for (const std::string name : {"/schemas/FILTER.EPN", ""}) {
    SCOPED_TRACE(name);
    const std::string bytes = RecoveryBytes(Entered(name));
    const Edit recovered = RecoveredDesign(ResetDesign(Design{}), bytes);
    EXPECT_FALSE(recovered.failure);
    EXPECT_TRUE(recovered.notices.empty());
    const Design& d = recovered.design;
    EXPECT_EQ(d.fileName, name);
    EXPECT_EQ(d.caption, name.empty() ? "Vorlek" : "Vorlek " + name);
    EXPECT_EQ(d.Kind(1), kSeriesInductor);
    EXPECT_DOUBLE_EQ(d.Value(1), 0.1194);
    EXPECT_DOUBLE_EQ(d.loadIm, -50);
    EXPECT_DOUBLE_EQ(d.LineZ0(2), 75);
    EXPECT_EQ(d.fileLines[11], "[Meting]");
    EXPECT_EQ(RecoveryBytes(d), bytes) << "read back, it writes the same file";
  }
}

// A buffer too long for a schema file is fitted as Save fits it: the design
// can always be kept.
TEST(RecoveryText, ALongBufferIsFittedAsSaveFitsIt) {
  Design d = Entered("/schemas/FILTER.EPN");
  d.fileLines.resize(60, std::string(1000, 'x'));
  const std::string bytes = RecoveryBytes(d);
  EXPECT_LE(bytes.size(), kSchemaMaxBytes);
  const Edit recovered = RecoveredDesign(ResetDesign(Design{}), bytes);
  EXPECT_EQ(recovered.design.fileName, "/schemas/FILTER.EPN");
  EXPECT_EQ(recovered.design.ValueText(1), "0.1194");
}

TEST(RecoveryText, AFileThatIsNoSchemaIsRefusedAsOpenRefusesIt) {
  std::vector<std::string> lines = SplitLines(RecoveryBytes(Entered("")));
  lines[KindLine(2)] = "x";
  EXPECT_THROW(RecoveredDesign(ResetDesign(Design{}), JoinLines(lines)), EConvertError);
  EXPECT_THROW(RecoveredDesign(ResetDesign(Design{}), std::string(kSchemaMaxBytes + 1, 'a')), EInOutError);
}

}  // namespace

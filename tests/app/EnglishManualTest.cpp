// The English manual beside the Dutch one: the same anchors, the same worked
// example and every message in English. Its links are checked with the
// Dutch manual's.
#include <gtest/gtest.h>

#include "support/QtText.h"
#include "support/SourceTexts.h"

namespace {

const QString kDutchManual = QStringLiteral("VORLEK.HLP");
const QString kEnglishManual = QStringLiteral("VORLEK_EN.HLP");

QStringList AnchorIds(const QString& html) {
  return Captures(html, QStringLiteral(R"re(\bid\s*=\s*"([^"]*)")re"));
}

// The HTML from the element with one id up to the element with another.
QString Section(const QString& html, const char* fromId, const char* toId) {
  const auto start = [&html](const char* id) {
    const qsizetype at = html.indexOf(QStringLiteral("id=\"%1\"").arg(QLatin1String(id)));
    return at < 0 ? at : html.lastIndexOf(QLatin1Char('<'), at);
  };
  const qsizetype from = start(fromId), to = start(toId);
  if (from < 0 || to < from) return QString();
  return html.mid(from, to - from);
}

// Every number of a text in order, as the readouts and the tables write them.
QStringList Numbers(const QString& text) {
  return Captures(text, QStringLiteral(R"((-?\d+(?:\.\d+)?(?:E-?\d+)?))"));
}

TEST(EnglishManual, HasTheAnchorsOfTheDutchOneInTheSameOrder) {
  const QStringList dutch = AnchorIds(ReadSourceResource(kDutchManual));
  const QStringList english = AnchorIds(ReadSourceResource(kEnglishManual));
  ASSERT_GT(dutch.size(), 30);
  EXPECT_EQ(Text(english), Text(dutch));
}

TEST(EnglishManual, WorkedExampleHasTheNumbersOfTheDutchOne) {
  const QString dutch = PlainTextOf(Section(ReadSourceResource(kDutchManual), "voorbeeld", "sweep"));
  const QString english = PlainTextOf(Section(ReadSourceResource(kEnglishManual), "voorbeeld", "sweep"));
  // Every number in the same order: the load, the values, each readout and
  // the sweep table.
  EXPECT_EQ(Text(Numbers(english)), Text(Numbers(dutch)));

  const char* readouts[] = {
      "0.1194 uH",
      "31.83 pF",
      "25.00 -50 j ohm (Cs=31.83 pF)",
      "125.0 // -62.5 j ohm (Cp=25.46 pF)",
      "25.00 +25.02 j ohm (Ls=0.040 uH)",
      "50.04 // 50 j ohm (Lp=0.080 uH)",
      "50.04 +0.001538 j ohm (Ls=0.000 uH)",
      "50.04 // 1.629E6 j ohm (Lp=2592 uH)",
      "49.54 -0.0005737 j ohm (Cs=2.774E6 pF)",
      "49.54 // -4.278E6 j ohm (Cp=0.000 pF)",
      "69.15 -37.12 j ohm (Cs=35.73 pF)",
  };
  for (const char* readout : readouts) {
    EXPECT_TRUE(dutch.contains(QLatin1String(readout))) << "Dutch manual: " << readout;
    EXPECT_TRUE(english.contains(QLatin1String(readout))) << "English manual: " << readout;
  }
}

// The English manual explains each message in English and names the Dutch
// original.
TEST(EnglishManual, ExplainsEveryMessageInTheWordsOfTheEnglishInterface) {
  const QHash<QString, QString> glossary = GlossaryByDutch();
  const QString manual = PlainTextOf(ReadSourceResource(kEnglishManual));
  for (const char* message : kExplainedMessages) {
    const QString dutch = QString::fromLatin1(message);
    ASSERT_TRUE(glossary.contains(dutch)) << "the glossary lacks: " << message;
    const QString english = glossary.value(dutch);
    for (const QString& piece : TextPieces(english))
      EXPECT_TRUE(manual.contains(piece)) << "not explained in English: " << Text(english);
    if (english == dutch) continue;
    EXPECT_TRUE(manual.contains(QLatin1Char('(') + TextPieces(dutch).first()))
        << "no Dutch original for: " << message;
  }
}

TEST(EnglishManual, IsEnglishThroughout) {
  // Dutch words that only a slip of translation would leave in running text;
  // the file tokens and the quoted Dutch originals stand in parentheses or in
  // the example file.
  QString text = PlainTextOf(ReadSourceResource(kEnglishManual));
  text.remove(QRegularExpression(QStringLiteral(R"(\([^()]*(\([^()]*\)[^()]*)*\))")));
  text.remove(QRegularExpression(QStringLiteral(R"(\[Frequentie\][\s\S]*31\.83\s+0)")));
  for (const char* word : {"de", "het", "een", "en", "van", "niet", "bij", "wordt", "zijn", "Bestand",
                           "spoel", "condensator", "weerstand", "regel", "waarde", "kaart"}) {
    const QRegularExpression whole(QStringLiteral("\\b%1\\b").arg(QLatin1String(word)));
    EXPECT_FALSE(whole.match(text).hasMatch()) << "Dutch word left: " << word;
  }
}

}  // namespace

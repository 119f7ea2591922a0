// The commands of the panel from the keyboard: the items "Z n…" and
// "Frequentie…" of the menu "Ontwerp" ask what the buttons ask, and the
// frequency bar shows when it has the focus.
#include <QImage>
#include <QMenu>
#include <QScrollBar>

#include "app/support/FormFixture.h"

namespace {

class KeyboardPath : public FormFixture {
 protected:
  std::string Field(const char* name) { return Text(Get<QLineEdit>(name)->text()); }
};

TEST_F(KeyboardPath, OntwerpItemsAskWhatTheButtonsAsk) {
  const struct {
    const char* item;
    const char* caption;
    const char* title;
    const char* field;
    const char* typed;
  } items[] = {{"ZnWaarde1", "&Z n…", "Z norm in ohm", "ZnEdit", "75"},
               {"Frequentie1", "&Frequentie…", "Frequentie in MHz", "FreqText", "145"}};
  QMenu* ontwerp = Get<QMenu>("Ontwerp1");
  for (const auto& i : items) {
    SCOPED_TRACE(i.item);
    QAction* item = Get<QAction>(i.item);
    EXPECT_TRUE(ontwerp->actions().contains(item));
    EXPECT_EQ(Text(item->text()), i.caption);
    answer.ClearSeen();
    answer.Type(QString::fromLatin1(i.typed));
    Menu(i.item);
    ASSERT_EQ(answer.Seen().size(), 1u);
    EXPECT_EQ(Text(answer.Seen()[0].title), i.title);
    EXPECT_EQ(Field(i.field), i.typed);
  }
}

// The bar's outer pixels in the highlight colour while it has the focus, and
// not without it.
TEST_F(KeyboardPath, FrequencyBarShowsItsFocus) {
  QScrollBar* bar = Get<QScrollBar>("ScrollBar1");
  const QColor highlight = bar->palette().color(QPalette::Active, QPalette::Highlight);
  auto framed = [&] {
    const QImage image = bar->grab().toImage();
    const int y = image.height() / 2;
    return image.pixelColor(0, y) == highlight && image.pixelColor(image.width() - 1, y) == highlight &&
           image.pixelColor(image.width() / 2, 0) == highlight;
  };
  Get<QLineEdit>("Edit1")->setFocus();
  Settle();
  EXPECT_FALSE(framed());
  bar->setFocus(Qt::TabFocusReason);
  Settle();
  ASSERT_TRUE(bar->hasFocus());
  EXPECT_TRUE(framed());
}

}  // namespace

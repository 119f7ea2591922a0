// The start-up probe stays out of the way unless the benchmark asks for it.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QtGlobal>

#include "app/StartupProbe.h"

namespace {

TEST(StartupProbe, OnlyANonZeroValueAsksForTheQuit) {
  const QByteArray saved = qgetenv("VORLEK_QUIT_AFTER_FIRST_PAINT");
  const bool wasSet = qEnvironmentVariableIsSet("VORLEK_QUIT_AFTER_FIRST_PAINT");
  qunsetenv("VORLEK_QUIT_AFTER_FIRST_PAINT");
  EXPECT_FALSE(QuitAfterFirstPaintRequested()) << "unset";
  const struct {
    const char* value;
    bool quit;
  } cases[] = {{"", false}, {"0", false}, {"1", true}, {"yes", true}};
  for (const auto& c : cases) {
    qputenv("VORLEK_QUIT_AFTER_FIRST_PAINT", c.value);
    EXPECT_EQ(QuitAfterFirstPaintRequested(), c.quit) << "'" << c.value << "'";
  }
  if (wasSet)
    qputenv("VORLEK_QUIT_AFTER_FIRST_PAINT", saved);
  else
    qunsetenv("VORLEK_QUIT_AFTER_FIRST_PAINT");
}

}  // namespace

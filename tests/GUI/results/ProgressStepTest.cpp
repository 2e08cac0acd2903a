/*
 * Checks how one line of the kernel's output, together with the gauge's present step, gives the
 * next step. A recognised line sets the step from its text alone, so the gauge can go back as well
 * as forward; another line answers the step passed in.
 */
#include "GUI/results/ProgressStep.h"

#include <gtest/gtest.h>

#include <string>

TEST(ProgressStepTest, PhaseLinesMoveTheGaugeByTheStepBeforeThem) {
  struct Case {
    const char* line;
    int before;
    int after;
  };
  // A path line gives its number + 3, so chemin 12 gives 15; a number outside 0 to 40, or an
  // unreadable one, counts as 0 and gives 3. An hour gives 30 + the hour, so 8h00 gives 38.
  const Case cases[] = {
      {"Etude du mod\xE8le g\xE9om\xE9trique", 0, 1},
      {"Etude du mod\xE8le g\xE9om\xE9trique", 17, 1},
      {"Etude des diff\xE9rents chemins", 1, 2},
      {"Etude du chemin 00 : Onde de sol", 2, 3},
      {"Etude du chemin 12 : F+E", 5, 15},
      {"Etude du chemin 25 : 4F", 27, 28},
      {"Etude du chemin 26 : 5F", 28, 29},  // the jump kept from the original rule
      {"Etude du chemin 40 : x", 2, 43},
      {"Etude du chemin 41 : x", 2, 3},  // one past the largest number
      {"Etude du chemin -1 : x", 2, 3},
      {"Etude du chemin", 2, 3},  // too short to hold a number
      {"Etude du chemin ", 2, 3},
      {"Etude du chemin xx : 1F", 2, 3},
      {"Etude de la fiabilit\xE9 \xE0  8h00", 29, 38},
      {"Etude de la fiabilit\xE9 \xE0 23h00", 35, 53},
      {"Etude de la fiabilit\xE9 \xE0", 30, 30},  // short: unreadable, 0 + 30
      {"Etude de la fiabilite", 15, 29},
      {"Etude de la fiabilite", 0, 29},
      {"Liaison : Toulouse - Le Caire", 0, 0},
      {"Liaison : Toulouse - Le Caire", 53, 53},
      {"Etude des diff\xE9rents chemins", 53, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.line) + " after " + std::to_string(c.before));
    EXPECT_EQ(nextProgressStep(c.line, c.before), c.after);
  }
}

TEST(ProgressStepTest, TheAccentedLinesAreMatchedAsLatin1BytesOnly) {
  // The same texts in UTF-8 are other lines.
  EXPECT_EQ(nextProgressStep("Etude du mod\xC3\xA8le g\xC3\xA9om\xC3\xA9trique", 0), 0);
  EXPECT_EQ(nextProgressStep("Etude des diff\xC3\xA9rents chemins", 0), 0);
}

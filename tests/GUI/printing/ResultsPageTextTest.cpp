/*
 * Checks the two lines that describe a results page, both built from one choice of mode, quantity,
 * fixed value and probability. The conditions line gives the probability in all four cases, while
 * the parameter line leaves it out for the reliability.
 */
#include "GUI/printing/ResultsPageText.h"

#include "GUI/results/ResultValues.h"

#include <gtest/gtest.h>

// The four variants: by hour or by frequency, the reliability (which has no probability)
// or another quantity.
TEST(ResultsPageTextTest, TheModeAndTheQuantityChooseAmongFourLines) {
  struct Case {
    const char* name;
    ResultsPageChoice choice;
    const char* conditions;
    const char* parameter;
  };
  // The probability text brings its own trailing space, so "30 " becomes "30 %". By hour the fixed
  // value is a frequency, printed as given; by frequency it is a time, followed by "heure(s)".
  static const Case cases[] = {
      {"by hour",
       {kByHour, "Affaiblissement", "10.0 MHz", "30 "},
       "Evolution temporelle \xE0 10.0 MHz, probabilit\xE9 de 30 %",
       "Affaiblissement \xE0 10.0 MHz, probabilit\xE9 de 30 %"},
      {"by hour, reliability",
       {kByHour, "Fiabilit\xE9", "7.5 MHz", "90 "},
       "Evolution temporelle \xE0 7.5 MHz, probabilit\xE9 de 90 %",
       "Fiabilit\xE9 \xE0 7.5 MHz"},
      {"by frequency",
       {kByFrequency, "Temps de groupe", "12:00", "50 "},
       "Evolution fr\xE9quentielle \xE0 12:00 heure(s), probabilit\xE9 de 50 %",
       "Temps de groupe \xE0 12:00 heure(s), probabilit\xE9 de 50 %"},
      {"by frequency, reliability",
       {kByFrequency, "Fiabilit\xE9", "0:00", "40 "},
       "Evolution fr\xE9quentielle \xE0 0:00 heure(s), probabilit\xE9 de 40 %",
       "Fiabilit\xE9 \xE0 0:00 heure(s)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(resultsConditionsLine(c.choice), c.conditions);
    EXPECT_EQ(resultsParameterLine(c.choice), c.parameter);
  }
}

/*
 * Writes the two lines that describe the printed results by setting the texts of a
 * ResultsPageChoice into French sentences, whose wording changes with the mode and, in the
 * parameter line, with the quantity.
 */
#include "GUI/printing/ResultsPageText.h"

#include "GUI/common/MessageText.h"
#include "GUI/results/ResultValues.h"
#include "GUI/results/ResultsChart.h"

namespace {

// By frequency the field holds an hour ("12:00"), which reads "at 12:00 hour(s)".
const char* hourWord(int mode) { return mode == kByFrequency ? " heure(s)" : ""; }

}  // namespace

std::string resultsConditionsLine(const ResultsPageChoice& choice) {
  const char* evolution = choice.mode == kByFrequency ? "fr\xE9quentielle" : "temporelle";
  // The blank that ends the probability text falls before the percent sign: "30 " prints as "30
  // %".
  return formatMessage("Evolution %s \xE0 %s%s, probabilit\xE9 de %s%%", evolution, choice.freqHour.c_str(),
                       hourWord(choice.mode), choice.probability.c_str());
}

std::string resultsParameterLine(const ResultsPageChoice& choice) {
  std::string line =
      formatMessage("%s \xE0 %s%s", choice.quantity.c_str(), choice.freqHour.c_str(), hourWord(choice.mode));
  // The reliability is recognised by its name, so the quantity must be spelled exactly as its axis
  // is.
  if (choice.quantity != quantityAxis(kReliabilityQuantity)->name)
    line += formatMessage(", probabilit\xE9 de %s%%", choice.probability.c_str());
  return line;
}

#pragma once
// The two lines of the printed results page that say what it shows: the way the
// results are read ("Conditions") and the quantity drawn ("Parametre"), from the texts
// the results window shows for its choices.

#include <string>

// What the results window shows: the mode (by hour or by frequency), the quantity's
// name as listed, and the texts of the frequency or hour field and of the probability
// field ("30 ": the number and one blank).
struct ResultsPageChoice {
  int mode = 0;
  std::string quantity;
  std::string freqHour;
  std::string probability;
};

std::string resultsConditionsLine(const ResultsPageChoice& choice);
// The reliability has no probability: its line names none.
std::string resultsParameterLine(const ResultsPageChoice& choice);

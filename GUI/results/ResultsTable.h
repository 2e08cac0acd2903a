#pragma once
// The results table: for the chosen probability, every result quantity of a link hour by
// hour for one frequency, or frequency by frequency for one hour. The results window and
// its printed page fill their tables with the same function, so they cannot differ.

#include "GUI/results/ResultValues.h"

#include <vector>

class Link;
class ZamMatrix;
class ZamPalette;

// The value columns, left to right after the header column. The signal-to-noise ratio
// belongs to the signal-to-noise method, the reliability to links that compute it.
enum class ResultsColumn { snr, loss, elevation, path, groupDelay, reliability };
std::vector<ResultsColumn> resultsColumns(const Link& link);

// The header row and one row per hour of the link's range (by hour) or per frequency of
// its list (by frequency).
int resultsRowCount(const Link& link, int mode);

// Makes the table the link's for the choice: sized, headed, and, when the link's results
// are valid, filled with the values, a no-value marker giving an empty cell. Every cell
// is a new item made from the palette with the table's colours and the font "normal".
// The table keeps its first scrolled cell only when the caller puts it back.
void fillResultsTable(ZamMatrix& table, const Link& link, const ResultsChoice& choice, ZamPalette* palette);

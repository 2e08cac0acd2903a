#pragma once
// Reads the kernel's result text into a link's result tables: the MUF and LUF of section
// "#42", the values per frequency of "#43" and the reliability of "#44", taken by their
// fixed columns. The text is read from the kernel's output after its "#40" line.

#include <iosfwd>

class Link;

// Once the "#42" line is found, every table goes back to "no value" and the hours the
// link asks for (all 24 when its hour is 24) are filled for the seven probabilities and
// the link's frequencies. Returns whether the stream is still good (no flag set).
// A whole text sets the link's resultsValid (a link without frequencies keeps its flag);
// a text that ends early fails the stream and clears resultsValid, as the tables no
// longer hold the old results; a text without "#42" changes nothing. Numbers are not
// checked: a column without digits reads 0.
bool readResults(std::istream& in, Link& link);

#pragma once
// Writing and reading reals in the fixed columns of the kernel texts and the catalogue
// imports, always with "." as the decimal separator whatever the locale says.

#include <string>

// The value in fixed notation with `decimals` decimals (0 to 12; any other number gives
// 13), right-aligned with blanks in `width` characters (at most 14 blanks); a longer
// text is not cut.
std::string formatDouble(double value, int decimals, int width);

// Reads a real written with a point: the integer before the point (leading blanks and a
// sign accepted, reading stops at the first non-digit) plus the integer after it divided
// by ten to the number of characters after the point. Trailing blanks, tabs and line-end
// characters are ignored. A text without a point reads as an integer.
double parseDecimal(const char* text);

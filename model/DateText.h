#pragma once
// Dates as the windows show them: French month names, "%d/%m/%Y" and "%H:%M" of the
// local clock.

#include <string>

// The French month name ("Janvier" to December) for 1 to 12, the empty text for any other number.
const char* monthName(int month);

// The current year and month (1 to 12) of the local clock.
void currentYearMonth(int& year, int& month);

// Today as "%d/%m/%Y" (10 characters).
std::string currentDateText();

// The local time as "%H:%M" (5 characters).
std::string currentTimeText();

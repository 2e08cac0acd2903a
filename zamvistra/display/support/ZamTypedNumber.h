// A number as a person writes it, typed into a cell or shown in a label: read in the "C"
// conventions whatever the process's locale says, a comma standing for the decimal point
// when the text holds no point, so that "2,5" is never read as 2.
#pragma once

// The number the text starts with (blanks before it skipped, what follows it left); 0
// for none or no text.
double ZamReadTypedNumber(const char* text);

// Whether the text is one finite number read so and nothing else, blanks around it
// aside: "12abc", "1e", "-" and "" are none, where ZamReadTypedNumber reads 12 or 0.
bool ZamIsWholeTypedNumber(const char* text);

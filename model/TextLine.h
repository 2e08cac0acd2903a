#pragma once
// Reading text files line by line, whichever line end they were written with.

#include <istream>
#include <string>

// The next line of in without its line end (LF, or CR LF from files written on other
// platforms); false at the end of the stream, as std::getline.
bool readTextLine(std::istream& in, std::string& line);

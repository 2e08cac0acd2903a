// The small ASCII number readers of the image file headers.
//
// Tab, line feed, carriage return, blank and comma separate; "#" starts a
// comment that runs to the next line feed; any other byte that is not a digit
// is skipped. A number starts at its first digit and ends at the first byte
// that is not a digit of its base; that byte is consumed. End of data before
// any digit gives -1. Values saturate at kZamImageNumberMax.
#pragma once

#include <iosfwd>

class ZamByteReader;

constexpr long kZamImageNumberMax = 0x7FFFFFFF;

// "0x" or "0X" before a hexadecimal digit starts a hexadecimal number; a
// carriage return ending a number takes the line feed after it along.
long ZamReadImageNumber(std::istream& in);
long ZamReadImageNumber(ZamByteReader& in);

// Decimal digits only; the ending byte alone is consumed, so a raw body
// starts right after it.
long ZamReadPbmNumber(ZamByteReader& in);

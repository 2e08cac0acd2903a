// The small shared pieces of the toolkit's text format: the value separator,
// points, rectangles and transformers, quoted strings with their escapes,
// words, blank skipping, the generation date and numbered names.
#pragma once

#include "zamvistra/display/drawing/ZamPoint.h"
#include "zamvistra/display/drawing/ZamRect.h"
#include "zamvistra/display/drawing/ZamTransformer.h"

#include <cstddef>
#include <iosfwd>
#include <sstream>

// The value separator: one blank.
const char* ZamSpace();

std::ostream& operator<<(std::ostream& out, const ZamPoint& point);
std::ostream& operator<<(std::ostream& out, const ZamRect& rect);
std::ostream& operator<<(std::ostream& out, const ZamFloatPoint& point);
std::ostream& operator<<(std::ostream& out, const ZamTransformer& transformer);
std::istream& operator>>(std::istream& in, ZamPoint& point);
std::istream& operator>>(std::istream& in, ZamRect& rect);
std::istream& operator>>(std::istream& in, ZamTransformer& transformer);

// A text between double quotes: a line feed is written as \n, a carriage
// return as \r, a double quote and a backslash with a backslash before them.
// None or empty is written as two double quotes.
std::ostream& ZamWriteQuoted(std::ostream& out, const char* text);

struct ZamQuotedString {
  const char* text;
};
std::ostream& operator<<(std::ostream& out, const ZamQuotedString& quoted);

// Skips blanks, tabs, carriage returns and line feeds.
void ZamSkipSpaces(std::istream& in);
// Skips blanks and tabs only: a line end stops it.
void ZamSkipBlanks(std::istream& in);
// Drops characters up to and including the character, or to the end.
void ZamSkipTo(std::istream& in, char character);
// Skips blanks and tabs, then stores characters until a blank, a tab, a line
// end or the end of the stream, at most length - 1 of them; ends the buffer
// with a zero and gives the number stored in length.
void ZamReadWord(std::istream& in, char* buffer, int& length);
// Reads a quoted string into a buffer shared by all calls (valid until the
// next call). An integer in front of the opening quote is read and dropped.
// Without an opening quote the stream fails and the text is empty; a text
// whose closing quote is missing gives the warning "Bad file near %s" and
// what was read. A text longer than maxLength fails the stream there.
const char* ZamReadString(std::istream& in, std::size_t maxLength = std::size_t(-1));

// The current local date and time in the standard C form
// ("Tue Aug 25 15:35:29 1998"), in a static buffer.
const char* ZamGetDateString();
// A new copy (new[]) of all text written to the stream so far.
char* ZamStreamToString(const std::ostringstream& out);
// A new name (new[]): the name without its trailing digits, then that number
// plus 1 (1 when there are none); none for an absent or empty name.
char* ZamMakeNewName(const char* name);

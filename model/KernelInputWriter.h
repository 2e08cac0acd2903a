#pragma once
// Writes a link as the kernel's input text: sections "#10" to "#16" in the kernel's
// fixed columns, each value followed by a French comment, the end tag "#91", then the
// blocks of the catalogue antennas. Lines end with CR LF like the kernel's own records.

#include <cstddef>
#include <iosfwd>
#include <string>

class IR5Table;
class Link;

// The session code every input and antenna block carries.
extern const char* const kSessionCode;  // "8FO8"

// The result of a text refused because a value does not fit its field (KernelField.h).
constexpr int kValueTooWide = 256;

// Writes the whole text and returns 0; a link without an IR5 of its own takes its month's
// from ir5. When the link uses a catalogue antenna (method
// "SB", not of constant gain) that cannot be read from its catalogue, nothing is written:
// the result is kMissingTransmitterAntenna or kMissingReceiverAntenna (Link.h) and error,
// when given, says which antenna and why. When a value, of the link or of an antenna
// block, is too wide for its field of the kernel's input or is not a number, nothing is
// written either: the result is kValueTooWide and error names the value. Texts that come from the user (the link's
// name, station names, antenna names) are written on their one line: a line break in
// them becomes a blank. Stream failures are seen on the stream.
int writeKernelInput(std::ostream& out, const Link& link, const IR5Table& ir5, std::string* error = nullptr);

// Why an input text of length characters is refused by a reader that takes at most limit:
// the link's description is too long for the calculation, and the part of it that the
// link's own texts make longest (its name, a station's name or country, the description of
// a catalogue antenna it uses) is named with its length.
std::string inputTooLongText(const Link& link, std::size_t length, std::size_t limit);

// text with every carriage return and line feed made a blank.
std::string oneLine(const std::string& text);

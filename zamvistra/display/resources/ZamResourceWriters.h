// The text form of drawing resources in panel files: colours, patterns and
// the palette line.
#pragma once

#include <iosfwd>

class ZamColor;
class ZamColorPattern;
class ZamPalette;
class ZamPattern;

// Three 16-bit components when the colour has no name or a "#" one, else
// its quoted name; none is written as "defaultFg".
std::ostream& operator<<(std::ostream& out, ZamColor* color);
// A pattern by its name; one without a name is written "noname", with a
// warning ("solid" would read back as another pattern).
std::ostream& operator<<(std::ostream& out, ZamPattern* pattern);
std::ostream& operator<<(std::ostream& out, ZamColorPattern* pattern);
// The palette's attributes after its number: background, foreground, the
// font (its alias first when it has one), fill style, pattern (the colour
// pattern for fill style 2), line style ("solid" when unnamed), line width,
// arc mode and fill rule, blank-separated, and a line feed.
void ZamWritePaletteResources(std::ostream& out, const ZamPalette* palette);

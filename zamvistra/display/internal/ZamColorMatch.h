// How the image readers turn a file's colour into a display colour: the
// nearest colour the display already has when it is close enough, else a new
// colour of that value, else (the display can make no more) the nearest one
// or, when there is none, the display's default background.
#pragma once

#include "zamvistra/display/images/ZamImage.h"
#include "zamvistra/display/images/ZamXpmReader.h"

#include <cstdint>

class ZamColor;
class ZamDisplay;

// Closest distance (the display's colour distance) at which an existing
// colour serves: most readers, and the BMP reader.
constexpr std::uint32_t kZamImageColorDistance = 13000;
constexpr std::uint32_t kZamBmpColorDistance = 30000;

// Components of 8 bits are widened to 16 (times 257). None only when the
// display has no colour at all.
ZamColor* ZamMatchImageColor(ZamDisplay* display, ZamImageColor color,
                             std::uint32_t maxDistance = kZamImageColorDistance);

// Pixmap colours as the display knows them: its colour names, its default
// foreground for an entry without a usable value, the "m" values first on a
// one-bit display.
ZamXpmOptions ZamXpmOptionsForDisplay(ZamDisplay* display);

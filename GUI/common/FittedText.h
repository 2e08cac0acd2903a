#pragma once
// A text cut to the width of its place and ended with "...", so that the user sees there is
// more of it, instead of losing its end at the place's edge or seeing it run into the
// caption beside it.

#include <string>

class ZamFont;

// The text whole when it fits in room pixels of the font; otherwise its longest beginning
// that fits with "..." after it. Only the first 256 characters are measured.
std::string fittedText(ZamFont* font, const std::string& text, int room);

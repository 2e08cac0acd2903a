/*
 * Holds a label text, measures it and draws it, line by line if it has breaks. The text is first
 * translated through the display's messages when a display is known. A caret marks the mnemonic,
 * the character after it; it is left out when measuring but passed on to the port when drawing.
 */
#include "zamvistra/display/resources/ZamLabelString.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/drawing/ZamPort.h"
#include "zamvistra/display/drawing/ZamRegion.h"
#include "zamvistra/display/internal/ZamText.h"
#include "zamvistra/display/resources/ZamFont.h"
#include "zamvistra/display/resources/ZamPalette.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// There is at least one line: a null or empty text gives one empty line, and a closing line break
// adds an empty last one.
std::vector<std::string> splitLines(const char* text) {
  std::vector<std::string> lines(1);
  for (const char* p = text; p && *p; ++p) {
    if (*p == '\n')
      lines.emplace_back();
    else
      lines.back() += *p;
  }
  return lines;
}

// The line as shown: "^^" is a caret, a single "^" marks the next character.
std::string withoutMarkers(const std::string& line) {
  // "^File" is shown as "File" and "a^^b" as "a^b"; a single caret at the end is dropped.
  std::string shown;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] != '^') {
      shown += line[i];
    } else if (i + 1 < line.size() && line[i + 1] == '^') {
      shown += '^';
      ++i;
    }
  }
  return shown;
}

ZamFont* fontOf(ZamPalette* palette) { return palette ? palette->font() : nullptr; }

int fontHeight(ZamFont* font) { return font ? font->ascent() + font->descent() : 0; }

}  // namespace

// Without copy the field takes over the text, which must then come from new[]. The old string is
// freed first, so text must not point into it.
void ZamSetString(char*& field, const char* text, bool copy) {
  delete[] field;
  field = copy ? ZamStrDup(text ? text : "") : const_cast<char*>(text);
}

int ZamGetMbCurMax() { return 1; }

ZamLabelString::ZamLabelString(const char* text, std::uint32_t flags, bool copy) : flags_(flags) {
  ZamSetString(text_, text, copy);
}

ZamLabelString::ZamLabelString(const ZamLabelString& other) : flags_(other.flags_) {
  ZamSetString(text_, other.text_, true);
}

ZamLabelString::~ZamLabelString() { delete[] text_; }

void ZamLabelString::setText(const char* text, bool copy) { ZamSetString(text_, text, copy); }

const char* ZamLabelString::translated(ZamDisplay* display) const {
  if (text_ == nullptr) return "";
  return display ? display->getMessage(text_) : text_;
}

void ZamLabelString::getSize(ZamPalette* palette, std::uint32_t* width, std::uint32_t* height) const {
  sizeOf(translated(palette ? palette->getDisplay() : nullptr), palette, width, height);
}

void ZamLabelString::sizeOf(const char* shown, ZamPalette* palette, std::uint32_t* width, std::uint32_t* height) {
  ZamFont* font = fontOf(palette);
  std::vector<std::string> lines = splitLines(shown);
  int widest = 0;
  for (const std::string& line : lines) {
    std::string plain = withoutMarkers(line);
    int w = font ? font->stringWidth(plain.c_str(), int(plain.size())) : 0;
    widest = std::max(widest, w);
  }
  if (width) *width = std::uint32_t(widest);
  // Two lines in a font of ascent 11 and descent 3 need 2 * 14 + 3 = 31. Without a font only the 3
  // remain.
  if (height) *height = std::uint32_t(int(lines.size()) * fontHeight(font) + 3);
}

void ZamLabelString::draw(ZamPort* port, ZamPalette* palette, const ZamRect& rect, const ZamRegion* clip) const {
  if (port == nullptr) return;
  const char* text = translated(palette ? palette->getDisplay() : nullptr);
  std::vector<std::string> lines = splitLines(text);
  if (lines.size() == 1) {
    port->drawLabel(palette, text, rect, clip, 0);
    return;
  }
  int lineHeight = fontHeight(fontOf(palette));
  int block = lineHeight * int(lines.size());
  // Centres the block of lines: y 10, height 40 and two lines of 14 put the bands at 16 and 30.
  // The signed cast lets a block taller than the rectangle start above it.
  int top = rect.y + (int(rect.height) - block) / 2;
  ZamRegion ownClip(rect);
  // Lines that stick out are cut at the rectangle; a caller's clip replaces this limit rather than
  // adding to it.
  const ZamRegion* bandClip = clip ? clip : &ownClip;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    ZamRect band{rect.x, top + int(i) * lineHeight, rect.width, std::uint32_t(std::max(0, lineHeight))};
    port->drawLabel(palette, lines[i].c_str(), band, bandClip, 0);
  }
}

// Answers the first marked character in its own case, or 0 when there is none. Double carets are
// skipped as pairs, so "A^^B^C" gives 'C'.
char ZamLabelString::getMnemonic(ZamDisplay* display) const {
  std::string text = translated(display);
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '^') continue;
    if (text[i + 1] == '^') {
      ++i;
      continue;
    }
    return text[i + 1];
  }
  return 0;
}

// The display's named patterns, line styles, cursors and bitmaps.
#include "platform/Image.h"
#include "platform/WindowSystem.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/ZamDisplayResources.h"
#include "zamvistra/display/resources/ZamBitmap.h"
#include "zamvistra/display/resources/ZamColorPattern.h"
#include "zamvistra/display/resources/ZamCursor.h"
#include "zamvistra/display/resources/ZamLineStyle.h"
#include "zamvistra/display/resources/ZamPattern.h"
#include "zamvistra/display/views/ZamAbstractView.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

struct NamedPattern {
  const char* name;
  const char* rows;  // the rows of one period, as hexadecimal byte pairs
};

const NamedPattern kPatterns[] = {
    {"solid", "ffff"},
    {"clear", "0000"},
    {"dark4", "7f7f ffff ffff ffff f7f7 ffff ffff ffff"},
    {"light4", "8080 0000 0000 0000 0808 0000 0000 0000"},
    {"dark3", "7777 ffff dddd ffff"},
    {"light3", "8888 0000 2222 0000"},
    {"dark2", "aaaa ffff 5555 ffff"},
    {"light2", "5555 0000 aaaa 0000"},
    {"dark1", "aafa d557 beaa 55f5 aaaf 7d55 abea 555f faaa 57d5 aabe f555 afaa 557d eaab 5f55"},
    {"light1", "5505 2aa8 4155 aa0a 5550 82aa 5415 aaa0 0555 a82a 5541 0aaa 5055 aa82 1554 a0aa"},
    {"gray", "aaaa 5555"},
    {"diaglr", "8888 4444 2222 1111"},
    {"diagrl", "1111 2222 4444 8888"},
    {"horiz", "ffff 0000"},
    {"vert", "5555"},
    {"cross", "ffff 8888 8888 8888"},
    {"pattern1", "7777 dddd"},
    {"pattern2", "7777 3333"},
    {"pattern3", "5555 ffff"},
    {"pattern4", "5858 8585"},
    {"pattern5", "1111 ffff"},
    {"pattern6", "0808 1c1c 2222 c1c1 8080 0101 0202 0404"},
    {"pattern7", "f8f8 7474 2222 4747 8f8f 1717 2222 7070"},
    {"pattern8", "8080 8080 4141 3e3e 0808 0808 1414 e3e3"},
    {"pattern9", "8888 2222"},
    {"pattern10", "7777 dddd"},
    {"pattern11", "5555 ffff"},
    {"pattern12", "7777 ffff"},
};

// 16 rows of 2 bytes: the period repeated.
std::vector<std::uint8_t> patternBits(const char* rows) {
  // The digits must come in pairs, since the loop steps two characters at a time and would jump
  // over the terminator after an odd one. At least one pair is needed too, because the length of
  // the period is a divisor below.
  std::vector<std::uint8_t> period;
  for (const char* p = rows; *p;) {
    if (*p == ' ') {
      ++p;
      continue;
    }
    char pair[3] = {p[0], p[1], 0};
    period.push_back(std::uint8_t(std::strtoul(pair, nullptr, 16)));
    p += 2;
  }
  // "vert" has a period of 2 bytes, repeated 16 times, and "dark3" one of 8 bytes, repeated 4
  // times. A period must divide 32 for the pattern to tile without a seam; "dark1" fills the 32
  // bytes by itself.
  std::vector<std::uint8_t> bits;
  while (bits.size() < 32) bits.push_back(period[bits.size() % period.size()]);
  return bits;
}

const struct {
  const char* name;
  std::uint16_t count;
  // Only the first count entries mean anything; the rest are zero filling. Six is the longest
  // list, used by "dashdoubledot", so a longer one needs a larger array.
  std::uint8_t dashes[6];
} kLineStyles[] = {
    {"solid", 0, {}},
    {"alternate", 2, {1, 1}},
    {"dot", 2, {3, 3}},
    {"dash", 2, {18, 6}},
    {"longdash", 2, {21, 3}},
    {"dashdot", 4, {9, 6, 3, 6}},
    {"doubledot", 4, {3, 3, 3, 3}},
    {"dashdoubledot", 6, {9, 3, 3, 3, 3, 3}},
};

const char* const kCursors[] = {"default", "wait",    "cross",      "xterm",     "sizing",
                                "hsizing", "vsizing", "neswsizing", "nwsesizing"};

template <typename T>
T* byName(const std::vector<T*>& list, const char* name) {
  if (name == nullptr) return nullptr;
  for (T* item : list)
    if (std::strcmp(item->getName(), name) == 0) return item;
  return nullptr;
}

}  // namespace

// The loop keeps no pointer to what it makes. The look-up of "solid" at the end relies on each new
// pattern being listed with the display under its name, so it has to follow the loop.
void ZamDisplayResources::makeNamedPatterns() {
  for (const NamedPattern& named : kPatterns) {
    std::vector<std::uint8_t> bits = patternBits(named.rows);
    auto* pattern = new ZamPattern(display_, 16, 16, bits.data(), named.name);
    pattern->lock();
  }
  solidPattern_ = display_->getPattern("solid");
}

void ZamDisplayResources::makeNamedLineStyles() {
  // A count of 0 marks an unbroken line, and the constructor then gets no dash array at all
  // instead of a pointer to zeros.
  for (const auto& style : kLineStyles)
    new ZamLineStyle(display_, style.name, style.count, style.count ? style.dashes : nullptr);
  solidLineStyle_ = display_->getLineStyle("solid");
}

void ZamDisplayResources::makeNamedCursors() {
  for (const char* name : kCursors) (new ZamCursor(display_, name))->lock();
}

ZamPattern* ZamDisplay::getPattern(const char* name) {
  ZamDisplayResources* table = resources();
  if (name == nullptr) return nullptr;
  // Colour patterns can turn up in this list as well. They are passed over so that one with the
  // same name is not returned as a plain pattern; getColorPattern searches their own list.
  for (ZamPattern* pattern : table->patterns())
    if (!pattern->isColorPattern() && std::strcmp(pattern->getName(), name) == 0) return pattern;
  return nullptr;
}

ZamColorPattern* ZamDisplay::getColorPattern(const char* name) { return byName(resources()->colorPatterns(), name); }
ZamLineStyle* ZamDisplay::getLineStyle(const char* name) { return byName(resources()->lineStyles(), name); }

ZamBitmap* ZamDisplay::getBitmap(const char* name) {
  if (name == nullptr) return nullptr;
  for (ZamBitmap* bitmap : resources()->bitmaps())
    if (std::strcmp(bitmap->getName(), name) == 0) return bitmap;
  return nullptr;
}

ZamCursor* ZamDisplay::getCursor(const char* name) {
  // A listed cursor is shared between callers. Otherwise the name must stand for a system cursor,
  // and a new object is made for it; an unknown name gives null rather than a default.
  if (ZamCursor* listed = byName(resources()->cursors(), name)) return listed;
  if (ZamCursor::systemCursorOf(name) == ZamCursor::kNone) return nullptr;
  return new ZamCursor(this, name);
}

ZamBitmap* ZamDisplay::getBufferBitmap(std::uint32_t width, std::uint32_t height) {
  // Widths are rounded up to a multiple of 64, so 65 becomes 128 while 64 stays 64. Small
  // increases in width then need no new image.
  width = (width + 63) / 64 * 64;
  // A reference to the pointer held by the resources, so the assignment below stores the new
  // bitmap there for later calls.
  ZamBitmap*& kept = resources()->bufferBitmap();
  if (kept == nullptr) {
    kept = new ZamBitmap(this, std::uint16_t(width), std::uint16_t(height), getDepth());
    kept->lock();
    return kept;
  }
  if (kept->width() < width || kept->height() < height) {
    // Neither side ever shrinks: a 128 by 100 buffer asked for 64 by 200 becomes 128 by 200.
    // Taking only the requested size would make alternating requests replace the image each time.
    std::uint32_t w = std::max(width, kept->width()), h = std::max(height, kept->height());
    // Drawing that is open on this bitmap has to end before its image is exchanged, or it would go
    // on using the old one.
    if (getCurrentPort() == kept) closeDrawing();
    // The bitmap object stays the same and only its image changes, so pointers from earlier calls
    // remain usable. Their contents do not: the buffer is shared by its callers, and a larger
    // request discards what was drawn.
    kept->replaceImage(std::make_shared<plat::Image>(int(w), int(h), kept->depth() == 1));
  }
  return kept;
}

void ZamDisplay::setCursor(ZamAbstractView* view, ZamCursor* cursor) {
  // Null asks for the default cursor. That look-up may itself give null, which is why the cursor
  // is tested again before the handle is made; the handle then stays 0.
  if (cursor == nullptr) cursor = getCursor("default");
  if (view) view->setCursor(cursor);
  // The platform knows system cursors by number, others by their object.
  std::uintptr_t handle = 0;
  if (cursor)
    handle = cursor->isOwned() ? reinterpret_cast<std::uintptr_t>(cursor) : std::uintptr_t(cursor->systemCursor());
  plat::windowSystem().setCursor(handle);
}

// Geometry and palette of graphics from the display's object resources
// (settings keys "first.second.attribute").
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/resources/ZamColor.h"
#include "zamvistra/display/resources/ZamColorPattern.h"
#include "zamvistra/display/resources/ZamFont.h"
#include "zamvistra/display/resources/ZamLineStyle.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/display/resources/ZamPattern.h"
#include "zamvistra/graphics/shapes/ZamSimpleGraphic.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace {

// Holds the display and the four names that stay the same for one graphic, so that each lookup
// needs only the attribute. The strings are borrowed and must outlive the struct.
struct Names {
  ZamDisplay* display;
  const char* second1;
  const char* second2;
  const char* first1;
  const char* first2;

  const char* get(const char* attribute) const {
    return display->getObjectResource(attribute, second1, second2, first1, first2);
  }
  // A whole decimal number; false when absent or not a number.
  bool number(const char* attribute, long& value) const {
    const char* text = get(attribute);
    if (text == nullptr || *text == '\0') return false;
    char* end = nullptr;
    // strtol reports overflow through errno, which it never clears, so an old error would reject a
    // good number. The end check refuses "12px", and the INT bounds matter where long is wider
    // than int. The output is written only on success.
    errno = 0;
    long read = std::strtol(text, &end, 10);
    if (*end != '\0' || errno != 0 || read < INT_MIN || read > INT_MAX) return false;
    value = read;
    return true;
  }
};

}  // namespace

// Starts from the present bounding box, so an attribute that is absent keeps its current value.
// "width" and "height" are read after "w" and "h" and win when both are given.
void ZamGraphic::applyResources(ZamDisplay* display, const char* second1, const char* second2, const char* first1,
                                const char* first2) {
  Names names{display, second1, second2, first1, first2};
  ZamRect b;
  boundingBox(b, nullptr);
  long value = 0;
  bool x = names.number("x", value);
  if (x) b.x = std::int32_t(value);
  bool y = names.number("y", value);
  if (y) b.y = std::int32_t(value);
  // A negative size counts as absent; converted to unsigned, -1 would become 4294967295.
  bool w = names.number("w", value) && value >= 0;
  if (w) b.width = std::uint32_t(value);
  bool h = names.number("h", value) && value >= 0;
  if (h) b.height = std::uint32_t(value);
  if (names.number("width", value) && value >= 0) {
    w = true;
    b.width = std::uint32_t(value);
  }
  if (names.number("height", value) && value >= 0) {
    h = true;
    b.height = std::uint32_t(value);
  }
  // With all four values known, one reshape replaces a move followed by a resize. With only x and
  // w given, move gets the new x and the old y, then resize gets the new width and the old height.
  if (x && y && w && h) {
    reshape(b);
    return;
  }
  if (x || y) move(b.x, b.y);
  if (w || h) resize(b.width, b.height);
}

void ZamSimpleGraphic::applyResources(ZamDisplay* display, const char* second1, const char* second2, const char* first1,
                                      const char* first2) {
  ZamGraphic::applyResources(display, second1, second2, first1, first2);
  // Only a graphic that still has the display's default palette is styled from resources, so a
  // palette chosen elsewhere is not overridden. The geometry has been applied by then in either
  // case.
  if (getPalette() != display->getDefaultPalette()) return;
  Names names{display, second1, second2, first1, first2};
  // A named palette supplies the starting values, and the single attributes below then override it
  // one by one. An unknown palette name leaves the current palette as the start.
  const ZamPalette* start = getPalette();
  if (const char* named = names.get("palette"))
    if (ZamPalette* found = display->findPaletteEntry(named)) start = found;
  ZamColor* background = start->background();
  ZamColor* foreground = start->foreground();
  ZamFont* font = start->font();
  ZamPattern* pattern = start->pattern();
  ZamColorPattern* colorPattern = start->colorPattern();
  ZamLineStyle* lineStyle = start->lineStyle();
  std::uint16_t lineWidth = start->lineWidth();
  std::int32_t fillStyle = start->fillStyle(), arcMode = start->arcMode(), fillRule = start->fillRule();
  // A name the display does not know leaves the attribute as it was.
  if (const char* text = names.get("background"))
    if (ZamColor* c = display->getColor(text)) background = c;
  if (const char* text = names.get("foreground"))
    if (ZamColor* c = display->getColor(text)) foreground = c;
  if (const char* text = names.get("font"))
    if (ZamFont* f = display->getFont(text)) font = f;
  if (const char* text = names.get("pattern"))
    if (ZamPattern* p = display->getPattern(text)) pattern = p;
  if (const char* text = names.get("colorPattern"))
    if (ZamColorPattern* p = display->getColorPattern(text)) colorPattern = p;
  if (const char* text = names.get("lineStyle"))
    if (ZamLineStyle* s = display->getLineStyle(text)) lineStyle = s;
  long value = 0;
  // Bounded to what std::uint16_t can hold, as the cast would otherwise wrap: 65536 would become
  // 0.
  if (names.number("lineWidth", value) && value >= 0 && value <= 65535) lineWidth = std::uint16_t(value);
  ZamValue word;
  if (const char* text = names.get("fillStyle")) {
    word = text;
    // A number is tried first and taken as the style value itself; other text is converted as a
    // word. The arc mode and fill rule below work the same way.
    fillStyle = names.number("fillStyle", value) ? std::int32_t(value) : word.toFillStyle();
  }
  if (const char* text = names.get("arcMode")) {
    word = text;
    arcMode = names.number("arcMode", value) ? std::int32_t(value) : word.toArcMode();
  }
  if (const char* text = names.get("fillRule")) {
    word = text;
    fillRule = names.number("fillRule", value) ? std::int32_t(value) : word.toFillRule();
  }
  // The fill rule goes before the arc mode here, unlike in the declarations above; both are
  // std::int32_t, so swapping them would still compile. If no palette comes back, the graphic
  // keeps the one it has.
  if (ZamPalette* shared = display->getPalette(background, foreground, pattern, colorPattern, font, lineStyle,
                                               lineWidth, fillStyle, fillRule, arcMode))
    setPalette(shared);
}

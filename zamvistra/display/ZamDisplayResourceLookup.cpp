/*
 * Turns names and values, given directly or read from a stream, into the display's colours, fonts,
 * patterns and palettes. The read methods parse the stream and then use the same look-ups as
 * direct callers, so both follow the same fallbacks. Colours and fonts that cannot be found fall
 * back to the display's defaults, while patterns and line styles come back null. Without a stream
 * the read methods return defaults at once. Font aliases live in the display's resources, so they
 * are shared by lookups on the same display.
 */
#include "zamvistra/display/ZamDisplayResourceLookup.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/ZamDisplayResources.h"
#include "zamvistra/display/resources/ZamColor.h"
#include "zamvistra/display/resources/ZamFont.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/display/support/ZamStreamUtils.h"

#include <cctype>
#include <cstring>
#include <string>

namespace {

// A quoted text or a word.
std::string readName(std::istream& in) {
  ZamSkipSpaces(in);
  if (in.peek() == '"') {
    const char* text = ZamReadString(in);
    return text ? text : "";
  }
  char word[256];
  int length = sizeof word;
  ZamReadWord(in, word, length);
  // Built from the length rather than up to a terminator, so the text is exactly the part of the
  // buffer that length covers.
  return std::string(word, std::size_t(length));
}

}  // namespace

ZamDisplayResourceLookup::ZamDisplayResourceLookup(ZamDisplay* display, std::istream* in)
    : display_(display), in_(in) {}

ZamDisplayResourceLookup::~ZamDisplayResourceLookup() = default;

ZamColor* ZamDisplayResourceLookup::getColor(std::uint16_t red, std::uint16_t green, std::uint16_t blue, bool) {
  if (ZamColor* color = display_->getColorByRGB(red, green, blue)) return color;
  // Reached only when no colour has exactly these values. findColor needs somewhere to put the
  // distance, but it is not used, so a poor match is accepted like a close one.
  std::uint32_t distance = 0;
  return display_->findColor(red, green, blue, &distance);
}

ZamColor* ZamDisplayResourceLookup::getColor(const char* name, bool foreground) {
  // These two names are settled before the table is searched, so a colour listed under either name
  // would not be found here. Other unknown names, and null, end in the default chosen by
  // foreground.
  if (name && std::strcmp(name, "defaultFg") == 0) return display_->getDefaultForeground();
  if (name && std::strcmp(name, "defaultBg") == 0) return display_->getDefaultBackground();
  if (ZamColor* color = display_->getColor(name)) return color;
  return foreground ? display_->getDefaultForeground() : display_->getDefaultBackground();
}

ZamPattern* ZamDisplayResourceLookup::getPattern(const char* name) { return display_->getPattern(name); }

ZamColorPattern* ZamDisplayResourceLookup::getColorPattern(const char* name) { return display_->getColorPattern(name); }

ZamLineStyle* ZamDisplayResourceLookup::getLineStyle(const char* name) { return display_->getLineStyle(name); }

ZamResource* ZamDisplayResourceLookup::getResource(const char*) { return nullptr; }

ZamPalette* ZamDisplayResourceLookup::getPalette(const char* name, ZamColor* background, ZamColor* foreground,
                                                 ZamPattern* pattern, ZamColorPattern* colorPattern, ZamFont* font,
                                                 ZamLineStyle* lineStyle, std::uint16_t lineWidth,
                                                 std::int32_t fillStyle, std::int32_t fillRule, std::int32_t arcMode) {
  // A palette found by name is returned as it is and the other arguments are ignored. They matter
  // only when the name is empty or unknown.
  if (name && *name)
    if (ZamPalette* palette = display_->findPaletteEntry(name)) return palette;
  return display_->getPalette(background, foreground, pattern, colorPattern, font, lineStyle, lineWidth, fillStyle,
                              fillRule, arcMode);
}

ZamColor* ZamDisplayResourceLookup::readColor(bool foreground) {
  if (in_ == nullptr) return getColor(nullptr, foreground);
  ZamSkipSpaces(*in_);
  if (in_->peek() == '"') {
    std::string name = ZamReadString(*in_);
    return getColor(name.c_str(), foreground);
  }
  unsigned long red = 0, green = 0, blue = 0;
  // The range is tested before the values are narrowed to 16 bits, where 65536 would turn into 0.
  // A negative number wraps to a huge unsigned one and is refused as well. After unreadable input
  // the stream stays in its failed state.
  if (!(*in_ >> red >> green >> blue) || red > 65535 || green > 65535 || blue > 65535)
    return getColor(nullptr, foreground);
  return getColor(std::uint16_t(red), std::uint16_t(green), std::uint16_t(blue), foreground);
}

ZamFont* ZamDisplayResourceLookup::readFont() {
  if (in_ == nullptr) return display_->getDefaultFont();
  std::string name = readName(*in_);
  std::string alias = readName(*in_);
  while (in_->peek() == ' ' || in_->peek() == '\t') in_->get();
  // One digit after the two names is consumed and dropped: in "fixed big 1" the font is "fixed",
  // the alias "big", and the 1 is discarded. Only one is taken, so "12" would leave the 2 in the
  // stream.
  if (std::isdigit(in_->peek())) in_->get();
  ZamFont* font = name.empty() ? nullptr : display_->getFont(name.c_str());
  if (font == nullptr) font = display_->getDefaultFont();
  if (alias.empty() || font == nullptr) return font;
  return aliased(font, alias);
}

ZamFont* ZamDisplayResourceLookup::fontOfAlias(const std::string& alias) const {
  const auto& aliases = display_->resources()->aliasTable();
  const auto known = aliases.find(alias);
  return known != aliases.end() ? known->second : nullptr;
}

ZamFont* ZamDisplayResourceLookup::aliased(ZamFont* font, const std::string& alias) {
  // An alias keeps its first meaning: if it is already registered, its font is returned even when
  // the stream has just named another.
  if (ZamFont* known = fontOfAlias(alias)) return known;
  ZamFont* registered = display_->dupFont(font, alias.c_str());
  // If the font cannot be registered under the alias, the caller still gets the font itself, only
  // without the alias.
  return registered ? registered : font;
}

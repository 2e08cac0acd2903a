// Turns the resource references of panel files into display resources:
// colours by name or by components, patterns, line styles, palettes and
// fonts with their aliases.
#pragma once

#include <cstdint>
#include <istream>
#include <string>

class ZamColor;
class ZamColorPattern;
class ZamDisplay;
class ZamFont;
class ZamLineStyle;
class ZamPalette;
class ZamPattern;
class ZamResource;

class ZamDisplayResourceLookup {
 public:
  ZamDisplayResourceLookup(ZamDisplay* display, std::istream* in);
  virtual ~ZamDisplayResourceLookup();
  ZamDisplayResourceLookup(const ZamDisplayResourceLookup&) = delete;
  ZamDisplayResourceLookup& operator=(const ZamDisplayResourceLookup&) = delete;

  // The colour of the components, else the nearest existing colour.
  virtual ZamColor* getColor(std::uint16_t red, std::uint16_t green, std::uint16_t blue, bool foreground);
  // "defaultFg" and "defaultBg" are the display's defaults; a name that is
  // no colour gives the default foreground or background.
  virtual ZamColor* getColor(const char* name, bool foreground);
  virtual ZamPattern* getPattern(const char* name);
  virtual ZamColorPattern* getColorPattern(const char* name);
  virtual ZamLineStyle* getLineStyle(const char* name);
  // A further resource by name: none at this level.
  virtual ZamResource* getResource(const char* name);
  // A shared palette by name, else the palette of the attributes.
  virtual ZamPalette* getPalette(const char* name, ZamColor* background, ZamColor* foreground, ZamPattern* pattern,
                                 ZamColorPattern* colorPattern, ZamFont* font, ZamLineStyle* lineStyle,
                                 std::uint16_t lineWidth, std::int32_t fillStyle, std::int32_t fillRule,
                                 std::int32_t arcMode);

  // A quoted colour name, or three 16-bit components.
  ZamColor* readColor(bool foreground);
  // A font reference: a quoted name or a word, an alias name, and an
  // optional one-digit number. A new alias is registered for the font.
  ZamFont* readFont();

  ZamDisplay* getDisplay() const { return display_; }
  std::istream* getStream() const { return in_; }

 protected:
  // The font registered under the alias, if any: only the alias table is searched, so that
  // a plain font of that name is never taken for it.
  ZamFont* fontOfAlias(const std::string& alias) const;
  // The font registered under the alias when it is known, else the font, registered under
  // it (the font itself when the registration fails).
  ZamFont* aliased(ZamFont* font, const std::string& alias);

  ZamDisplay* display_;
  std::istream* in_;
};

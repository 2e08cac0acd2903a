/*
 * Writes colours, patterns and a palette's attributes as text for panel files. The palette writer
 * emits its fields in a fixed order and leaves the pattern field to the pattern operators, so an
 * unnamed pattern there gives the same warning and "noname" as one written alone.
 */
#include "zamvistra/display/resources/ZamResourceWriters.h"

#include "zamvistra/display/messages/ZamErrorHandler.h"
#include "zamvistra/display/resources/ZamColor.h"
#include "zamvistra/display/resources/ZamColorPattern.h"
#include "zamvistra/display/resources/ZamFont.h"
#include "zamvistra/display/resources/ZamLineStyle.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/display/resources/ZamPattern.h"
#include "zamvistra/display/resources/ZamStyleNames.h"
#include "zamvistra/display/support/ZamStreamUtils.h"

#include <ostream>

namespace {

// ZamResource stores a missing name as an empty string, so the empty name has to count as unnamed
// too.
bool named(const ZamResource* resource) {
  return resource != nullptr && resource->getName() != nullptr && resource->getName()[0] != '\0';
}

// A null pattern takes the same path as an unnamed one; operation only serves to say in the
// warning which operator was at work.
std::ostream& writePatternName(std::ostream& out, const ZamResource* pattern, const char* operation) {
  if (named(pattern)) return out << pattern->getName();
  ZamWarning("%s: Pattern has no name. Using '%s'", operation, "noname");
  return out << "noname";
}

}  // namespace

std::ostream& operator<<(std::ostream& out, ZamColor* color) {
  if (color == nullptr) return ZamWriteQuoted(out, "defaultFg");
  // A name starting with "#" is passed over in favour of the components.
  if (named(color) && color->getName()[0] != '#') return ZamWriteQuoted(out, color->getName());
  return out << color->red() << ' ' << color->green() << ' ' << color->blue();
}

std::ostream& operator<<(std::ostream& out, ZamPattern* pattern) {
  return writePatternName(out, pattern, "<<(ZamPattern*)");
}

std::ostream& operator<<(std::ostream& out, ZamColorPattern* pattern) {
  return writePatternName(out, pattern, "<<(ZamColorPattern*)");
}

void ZamWritePaletteResources(std::ostream& out, const ZamPalette* p) {
  out << p->background() << ' ' << p->foreground() << ' ';
  const ZamFont* font = p->font();
  if (font != nullptr && font->hasAlias()) {
    ZamWriteQuoted(out, font->alias());
    out << ' ';
  }
  // With no font the alias is left out but an empty name is still handed to the quoting function.
  ZamWriteQuoted(out, font ? font->getName() : "");
  out << ' ' << p->fillStyle() << ' ';
  // Only the pattern that the fill style uses is written; the palette's other pattern is lost from
  // the text.
  if (p->fillStyle() == ZamFillColorPattern)
    out << p->colorPattern();
  else
    out << p->pattern();
  const ZamLineStyle* lineStyle = p->lineStyle();
  // named accepts null, so a palette without a line style is written as "solid" as well.
  out << ' ' << (named(lineStyle) ? lineStyle->getName() : "solid") << ' ' << p->lineWidth() << ' ' << p->arcMode()
      << ' ' << p->fillRule() << '\n';
}

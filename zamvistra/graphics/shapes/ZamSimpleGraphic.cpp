#include "zamvistra/graphics/shapes/ZamSimpleGraphic.h"

#include "zamvistra/display/resources/ZamColor.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/resources/ZamFont.h"
#include "zamvistra/display/views/ZamIC.h"
#include "zamvistra/display/resources/ZamLineStyle.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/display/resources/ZamColorPattern.h"
#include "zamvistra/display/resources/ZamPattern.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/graphics/ZamGraphicClassInfo.h"

struct ZamSimpleGraphic::Attributes {
  ZamColor* background;
  ZamColor* foreground;
  ZamPattern* pattern;
  ZamColorPattern* colorPattern;
  ZamFont* font;
  ZamLineStyle* lineStyle;
  std::uint16_t lineWidth;
  std::int32_t fillStyle;
  std::int32_t fillRule;
  std::int32_t arcMode;

  explicit Attributes(const ZamPalette* p)
      : background(p->background()),
        foreground(p->foreground()),
        pattern(p->pattern()),
        colorPattern(p->colorPattern()),
        font(p->font()),
        lineStyle(p->lineStyle()),
        lineWidth(p->lineWidth()),
        fillStyle(p->fillStyle()),
        fillRule(p->fillRule()),
        arcMode(p->arcMode()) {}
};

namespace {

void addPaletteAccessors(ZamAccessorList& accessors) {
  accessors.add("foreground", ZamTypeCode::Color);
  accessors.add("background", ZamTypeCode::Color);
  accessors.add("font", ZamTypeCode::Font);
  accessors.add("pattern", ZamTypeCode::Pattern);
  accessors.add("colorPattern", ZamTypeCode::ColorPattern);
  accessors.add("lineStyle", ZamTypeCode::LineStyle);
  accessors.add("fillStyle", ZamTypeCode::FillStyle);
  accessors.add("fillRule", ZamTypeCode::FillRule);
  accessors.add("lineWidth", ZamTypeCode::UInt);
  accessors.add("arcMode", ZamTypeCode::ArcMode);
}

bool is(const ZamValue& value, const char* name) { return value.getName() == ZamGetSymbol(name, 1); }

}  // namespace

ZamSimpleGraphic::ZamSimpleGraphic(ZamDisplay* display, ZamPalette* palette)
    : palette_(palette ? palette : display->getDefaultPalette()) {
  palette_->lock();
}

ZamSimpleGraphic::ZamSimpleGraphic(const ZamSimpleGraphic& other) : ZamGraphic(other), palette_(other.palette_) {
  palette_->lock();
}

ZamSimpleGraphic::~ZamSimpleGraphic() {
  // No context keeps a graphic that is gone, whether or not its holder
  // closed its input method first.
  ZamICForgetUser(this);
  palette_->unLock();
}

ZamClassInfo* ZamSimpleGraphic::getClassInfo() { return classInfo(); }

ZamClassInfo* ZamSimpleGraphic::classInfo() {
  static ZamGraphicClassInfo* record =
      new ZamGraphicClassInfo("ZamSimpleGraphic", ZamGraphic::classInfo(), addPaletteAccessors, nullptr);
  return record;
}

ZamDisplay* ZamSimpleGraphic::getDisplay() const { return palette_->getDisplay(); }

void ZamSimpleGraphic::queryValue(ZamValue& value) {
  if (is(value, "foreground")) {
    value.setColor(palette_->foreground());
  } else if (is(value, "background")) {
    value.setColor(palette_->background());
  } else if (is(value, "font")) {
    value.setFont(palette_->font());
  } else if (is(value, "pattern")) {
    value.setPattern(palette_->pattern());
  } else if (is(value, "colorPattern")) {
    value.setColorPattern(palette_->colorPattern());
  } else if (is(value, "lineStyle")) {
    value.setLineStyle(palette_->lineStyle());
  } else if (is(value, "fillStyle")) {
    value = ZamFillStyle(palette_->fillStyle());
  } else if (is(value, "fillRule")) {
    value = ZamFillRule(palette_->fillRule());
  } else if (is(value, "lineWidth")) {
    value = std::uint32_t(palette_->lineWidth());
  } else if (is(value, "arcMode")) {
    value = ZamArcMode(palette_->arcMode());
  } else {
    ZamGraphic::queryValue(value);
  }
}

bool ZamSimpleGraphic::applyValue(ZamValue& value) {
  ZamDisplay* display = getDisplay();
  // A name the display does not know changes nothing; the write still succeeds.
  if (is(value, "foreground")) {
    if (auto* c = static_cast<ZamColor*>(value.toColor(display))) setForeground(c);
  } else if (is(value, "background")) {
    if (auto* c = static_cast<ZamColor*>(value.toColor(display))) setBackground(c);
  } else if (is(value, "font")) {
    if (auto* f = static_cast<ZamFont*>(value.toFont(display))) setFont(f);
  } else if (is(value, "pattern")) {
    if (auto* p = static_cast<ZamPattern*>(value.toPattern(display))) setPattern(p);
  } else if (is(value, "colorPattern")) {
    if (auto* p = static_cast<ZamColorPattern*>(value.toColorPattern(display))) setColorPattern(p);
  } else if (is(value, "lineStyle")) {
    if (auto* s = static_cast<ZamLineStyle*>(value.toLineStyle(display))) setLineStyle(s);
  } else if (is(value, "fillStyle")) {
    setFillStyle(value.toFillStyle());
  } else if (is(value, "fillRule")) {
    setFillRule(value.toFillRule());
  } else if (is(value, "lineWidth")) {
    setLineWidth(std::uint16_t(value.toUInt()));
  } else if (is(value, "arcMode")) {
    setArcMode(value.toArcMode());
  } else {
    return ZamGraphic::applyValue(value);
  }
  return true;
}

void ZamSimpleGraphic::takeShared(const Attributes& a) {
  ZamPalette* shared = getDisplay()->getPalette(a.background, a.foreground, a.pattern, a.colorPattern, a.font,
                                                a.lineStyle, a.lineWidth, a.fillStyle, a.fillRule, a.arcMode);
  if (shared != nullptr) setPalette(shared);
}

void ZamSimpleGraphic::setBackground(ZamColor* color) {
  Attributes a(palette_);
  a.background = color;
  takeShared(a);
  if (!usesInputMethod()) return;
  ZamICValue value("imBackground", reinterpret_cast<std::uintptr_t>(palette_->background()));
  imSetValues(1, &value);
}

void ZamSimpleGraphic::setForeground(ZamColor* color) {
  Attributes a(palette_);
  a.foreground = color;
  takeShared(a);
  if (!usesInputMethod()) return;
  ZamICValue value("imForeground", reinterpret_cast<std::uintptr_t>(palette_->foreground()));
  imSetValues(1, &value);
}

void ZamSimpleGraphic::setFont(ZamFont* font) {
  Attributes a(palette_);
  a.font = font;
  takeShared(a);
}

void ZamSimpleGraphic::setPattern(ZamPattern* pattern) {
  Attributes a(palette_);
  a.pattern = pattern;
  takeShared(a);
}

void ZamSimpleGraphic::setColorPattern(ZamColorPattern* pattern) {
  Attributes a(palette_);
  a.colorPattern = pattern;
  takeShared(a);
}

void ZamSimpleGraphic::setLineStyle(ZamLineStyle* style) {
  Attributes a(palette_);
  a.lineStyle = style;
  takeShared(a);
}

void ZamSimpleGraphic::setLineWidth(std::uint16_t width) {
  Attributes a(palette_);
  a.lineWidth = width;
  takeShared(a);
}

void ZamSimpleGraphic::setFillStyle(std::int32_t style) {
  Attributes a(palette_);
  a.fillStyle = style;
  takeShared(a);
}

void ZamSimpleGraphic::setFillRule(std::int32_t rule) {
  Attributes a(palette_);
  a.fillRule = rule;
  takeShared(a);
}

void ZamSimpleGraphic::setArcMode(std::int32_t mode) {
  Attributes a(palette_);
  a.arcMode = mode;
  takeShared(a);
}

void ZamSimpleGraphic::setMode(std::int32_t mode) { palette_->setMode(mode); }
void ZamSimpleGraphic::setAttribute(std::int32_t word) { palette_->setAttribute(word); }
void ZamSimpleGraphic::setMask(std::int32_t mask) { palette_->setMask(mask); }

void ZamSimpleGraphic::setPalette(ZamPalette* palette) {
  if (palette == nullptr || palette == palette_) return;
  palette->lock();
  palette_->unLock();
  palette_ = palette;
  if (!usesInputMethod()) return;
  ZamICValue values[] = {{"imBackground", reinterpret_cast<std::uintptr_t>(palette_->background())},
                         {"imForeground", reinterpret_cast<std::uintptr_t>(palette_->foreground())}};
  imSetValues(2, values);
}

void ZamSimpleGraphic::invert(int flag) {
  if (flag != 0) {
    palette_->invert();
    return;
  }
  Attributes a(palette_);
  std::swap(a.background, a.foreground);
  takeShared(a);
}

void ZamSimpleGraphic::drawPalette(ZamPalette* palette, ZamAbstractPort* port, const ZamTransformer* transformer,
                                   const ZamRegion* clip) {
  ZamPalette* saved = palette_;
  palette_ = palette;
  draw(port, transformer, clip);
  palette_ = saved;
}

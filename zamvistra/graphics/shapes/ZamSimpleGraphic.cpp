/*
 * Keeps the palette of a graphic and turns each change of a colour, font, pattern, line or fill
 * attribute into a move to another palette. A setter copies the present attributes, alters one and
 * asks the display for the palette with that combination, which setPalette() then takes. The
 * graphic holds one lock on its palette, taken in the constructors, moved by setPalette() and
 * released in the destructor. Graphics that use an input method also pass their new colours to it.
 */
#include "zamvistra/graphics/shapes/ZamSimpleGraphic.h"

#include "zamvistra/display/resources/ZamColor.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/resources/ZamFont.h"
#include "zamvistra/display/views/ZamIC.h"
#include "zamvistra/display/resources/ZamLineStyle.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/display/resources/ZamColorPattern.h"
#include "zamvistra/display/resources/ZamPattern.h"
#include "zamvistra/display/values/ZamPropertyTable.h"
#include "zamvistra/graphics/ZamGraphicClassInfo.h"

// The full set of values that getPalette() of the display is asked with. It holds plain pointers
// and takes no locks, so it is meant to live only within one setter, while palette_ still keeps
// its palette.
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

// With no palette given the display must not be null, since its default palette is taken. With a
// palette the display is not looked at here, and getDisplay() later answers from the palette.
ZamSimpleGraphic::ZamSimpleGraphic(ZamDisplay* display, ZamPalette* palette)
    : palette_(palette ? palette : display->getDefaultPalette()) {
  palette_->lock();
}

// The copy shares the palette and takes a lock of its own, because each destructor releases one.
// inputHolder_ is not copied and starts as null, so the copy counts as having joined no input
// context.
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
  // The record is made on the first call, after that of the parent class, and is kept for the life
  // of the program. The last argument is null where classes that can be read from a file pass
  // their reader.
  static ZamGraphicClassInfo* record =
      new ZamGraphicClassInfo("ZamSimpleGraphic", ZamGraphic::classInfo(), addOwnAccessors, nullptr);
  return record;
}

ZamDisplay* ZamSimpleGraphic::getDisplay() const { return palette_->getDisplay(); }

// Each row pairs a getter that reads straight from palette_ with a setter that goes through the
// member setters. A property write thus takes another shared palette, and informs the input
// method, just as a direct call does.
const ZamPropertyTable<ZamSimpleGraphic>& ZamSimpleGraphic::propertyTable() {
  using S = ZamSimpleGraphic;
  using V = ZamValue;
  // A resource name the display does not know changes nothing; the write still succeeds.
  static const ZamPropertyTable<ZamSimpleGraphic> table{
      {"foreground", ZamTypeOf<ZamTypeCode::Color>, [](S& s, V& v) { v.setColor(s.palette_->foreground()); },
       [](S& s, V& v) {
         if (auto* c = static_cast<ZamColor*>(v.toColor(s.getDisplay()))) s.setForeground(c);
       }},
      {"background", ZamTypeOf<ZamTypeCode::Color>, [](S& s, V& v) { v.setColor(s.palette_->background()); },
       [](S& s, V& v) {
         if (auto* c = static_cast<ZamColor*>(v.toColor(s.getDisplay()))) s.setBackground(c);
       }},
      {"font", ZamTypeOf<ZamTypeCode::Font>, [](S& s, V& v) { v.setFont(s.palette_->font()); },
       [](S& s, V& v) {
         if (auto* f = static_cast<ZamFont*>(v.toFont(s.getDisplay()))) s.setFont(f);
       }},
      {"pattern", ZamTypeOf<ZamTypeCode::Pattern>, [](S& s, V& v) { v.setPattern(s.palette_->pattern()); },
       [](S& s, V& v) {
         if (auto* p = static_cast<ZamPattern*>(v.toPattern(s.getDisplay()))) s.setPattern(p);
       }},
      {"colorPattern", ZamTypeOf<ZamTypeCode::ColorPattern>,
       [](S& s, V& v) { v.setColorPattern(s.palette_->colorPattern()); },
       [](S& s, V& v) {
         if (auto* p = static_cast<ZamColorPattern*>(v.toColorPattern(s.getDisplay()))) s.setColorPattern(p);
       }},
      {"lineStyle", ZamTypeOf<ZamTypeCode::LineStyle>, [](S& s, V& v) { v.setLineStyle(s.palette_->lineStyle()); },
       [](S& s, V& v) {
         if (auto* l = static_cast<ZamLineStyle*>(v.toLineStyle(s.getDisplay()))) s.setLineStyle(l);
       }},
      {"fillStyle", ZamTypeOf<ZamTypeCode::FillStyle>, [](S& s, V& v) { v = ZamFillStyle(s.palette_->fillStyle()); },
       [](S& s, V& v) { s.setFillStyle(v.toFillStyle()); }},
      {"fillRule", ZamTypeOf<ZamTypeCode::FillRule>, [](S& s, V& v) { v = ZamFillRule(s.palette_->fillRule()); },
       [](S& s, V& v) { s.setFillRule(v.toFillRule()); }},
      {"lineWidth", ZamTypeOf<ZamTypeCode::UInt>, [](S& s, V& v) { v = std::uint32_t(s.palette_->lineWidth()); },
       [](S& s, V& v) { s.setLineWidth(std::uint16_t(v.toUInt())); }},
      {"arcMode", ZamTypeOf<ZamTypeCode::ArcMode>, [](S& s, V& v) { v = ZamArcMode(s.palette_->arcMode()); },
       [](S& s, V& v) { s.setArcMode(v.toArcMode()); }},
  };
  return table;
}

void ZamSimpleGraphic::addOwnAccessors(ZamAccessorList& accessors) { propertyTable().addAccessors(accessors); }

ZAM_PROPERTY_TABLE_FIRST(ZamSimpleGraphic, ZamGraphic)

void ZamSimpleGraphic::takeShared(const Attributes& a) {
  // Other graphics may hold the present palette, so it is left as it is and a matching one is
  // asked for. If none is returned, the graphic keeps the palette it has.
  ZamPalette* shared = getDisplay()->getPalette(a.background, a.foreground, a.pattern, a.colorPattern, a.font,
                                                a.lineStyle, a.lineWidth, a.fillStyle, a.fillRule, a.arcMode);
  if (shared != nullptr) setPalette(shared);
}

void ZamSimpleGraphic::setBackground(ZamColor* color) {
  Attributes a(palette_);
  a.background = color;
  takeShared(a);
  // The colour is sent even when setPalette() returned early because the palette stayed the same.
  // It is read from palette_ and not from the argument, so the input method gets the colour really
  // in force.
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

// With a width of 3, the other nine attributes are taken over unchanged and only this graphic
// moves to the palette of width 3. Those that share the old palette keep their line width.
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

// These three change the held palette itself, so whatever else shares that palette sees the change
// too.
void ZamSimpleGraphic::setMode(std::int32_t mode) { palette_->setMode(mode); }
void ZamSimpleGraphic::setAttribute(std::int32_t word) { palette_->setAttribute(word); }
void ZamSimpleGraphic::setMask(std::int32_t mask) { palette_->setMask(mask); }

// Null and the palette already held are ignored, so a repeated call changes no lock count.
void ZamSimpleGraphic::setPalette(ZamPalette* palette) {
  if (palette == nullptr || palette == palette_) return;
  // The new palette is locked before the old one is released, so palette_ refers to a locked
  // palette throughout the exchange.
  palette->lock();
  palette_->unLock();
  palette_ = palette;
  if (!usesInputMethod()) return;
  // Both colours are sent, since a new palette may differ in either. They are read after palette_
  // was switched.
  ZamICValue values[] = {{"imBackground", reinterpret_cast<std::uintptr_t>(palette_->background())},
                         {"imForeground", reinterpret_cast<std::uintptr_t>(palette_->foreground())}};
  imSetValues(2, values);
}

// A nonzero flag inverts the held palette in place, which shows in everything that shares it. Zero
// affects this graphic alone, by moving it to the palette with the two colours exchanged.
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
  // The field is replaced without touching lock counts, so the caller must keep the palette alive
  // until draw() returns. draw() must not call setPalette() meanwhile, as that would release a
  // lock this graphic never took on the borrowed palette.
  ZamPalette* saved = palette_;
  palette_ = palette;
  draw(port, transformer, clip);
  palette_ = saved;
}

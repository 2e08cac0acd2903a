/*
 * Keeps a caption by its centre point, measures it with the palette's font and draws it around
 * that centre. setLabel() owns the text buffer and, like setFont() and setPalette(), refreshes
 * width_ and height_ through computeSize(), so boundingBox() and baseline() can use them without
 * measuring again. A panel file stores the left and bottom of the text instead, so the reading
 * constructor and write() convert between that corner and the centre.
 */
#include "zamvistra/graphics/shapes/ZamLabel.h"

#include "zamvistra/display/drawing/ZamClipGuard.h"
#include "zamvistra/display/drawing/ZamPort.h"
#include "zamvistra/display/resources/ZamFont.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/display/values/ZamPropertyTable.h"
#include "zamvistra/graphics/ZamGraphicClassInfo.h"
#include "zamvistra/graphics/panelfiles/ZamInputFile.h"
#include "zamvistra/graphics/panelfiles/ZamOutputFile.h"

#include <cstring>
#include <ostream>

namespace {

ZamGraphic* readLabel(ZamInputFile& input, ZamPalette* palette) { return new ZamLabel(input, palette); }

// Has the shape of callback that applyToObject() is given. The property setter casts const away to
// pass the text as a void pointer, so the text may only be read here.
void setLabelOf(ZamGraphic* graphic, void* text) {
  static_cast<ZamLabel*>(graphic)->setLabel(static_cast<const char*>(text));
}

}  // namespace

ZamLabel::ZamLabel(ZamDisplay* display, const ZamPoint& centre, const char* text, ZamPalette* palette)
    : ZamSimpleGraphic(display, palette), x_(centre.x), y_(centre.y) {
  if (text != nullptr) setLabel(text);
}

ZamLabel::ZamLabel(const ZamLabel& other)
    : ZamSimpleGraphic(other), x_(other.x_), y_(other.y_), width_(other.width_), height_(other.height_) {
  // The copy gets a buffer of its own, because each label deletes its text_ in the destructor.
  if (other.text_ != nullptr) {
    text_ = new char[std::strlen(other.text_) + 1];
    std::strcpy(text_, other.text_);
  }
}

ZamLabel::ZamLabel(ZamInputFile& input, ZamPalette* palette) : ZamSimpleGraphic(input.getDisplay(), palette) {
  std::string text;
  if (!input.readInt(x_) || !input.readInt(y_) || !input.readStringOrWord(text, kLongestLabel)) return;
  // An empty text leaves text_ null and the position as read, the case that write() puts out
  // without a shift.
  if (text.empty()) return;
  setLabel(text.c_str());
  // The shift to the centre needs the measured size, so it must follow setLabel(). A text 40 wide
  // and 12 high read at 80 56 gets the centre 100, 50.
  x_ += std::int32_t(width_ / 2);
  y_ -= std::int32_t(height_ / 2);
}

ZamLabel::~ZamLabel() { delete[] text_; }

ZamClassInfo* ZamLabel::classInfo() {
  static ZamGraphicClassInfo* record =
      new ZamGraphicClassInfo("ZamLabel", ZamSimpleGraphic::classInfo(), addOwnAccessors, readLabel);
  return record;
}

ZamClassInfo* ZamLabel::getClassInfo() { return classInfo(); }

const ZamPropertyTable<ZamLabel>& ZamLabel::propertyTable() {
  using L = ZamLabel;
  using V = ZamValue;
  static const ZamPropertyTable<ZamLabel> table{
      // Through the holder when there is one: the label's box changes with its text.
      {"label", ZamTypeOf<ZamTypeCode::String>, [](L& l, V& v) { v = static_cast<const char*>(l.text_); },
       [](L& l, V& v) {
         const char* text = v.toString();
         if (ZamGraphicHolder* holder = l.getHolder())
           holder->applyToObject(&l, setLabelOf, const_cast<char*>(text), true);
         else
           l.setLabel(text);
       }},
  };
  return table;
}

void ZamLabel::addOwnAccessors(ZamAccessorList& accessors) { propertyTable().addAccessors(accessors); }

ZAM_PROPERTY_TABLE_FIRST(ZamLabel, ZamSimpleGraphic)

void ZamLabel::setLabel(const char* text) {
  if (text == nullptr) text = "";
  std::size_t length = std::strlen(text);
  // No capacity is stored; the current length tells what surely fits. "Pump" to "Fan" reuses the
  // buffer, while "Pump" to "Tank", of equal length, allocates a new one.
  if (text_ == nullptr || std::strlen(text_) <= length) {
    char* buffer = new char[length + 1];
    // The copy comes before the delete because text may point into the old buffer, as getLabel()
    // hands that out.
    std::memcpy(buffer, text, length + 1);
    delete[] text_;
    text_ = buffer;
  } else {
    // Source and target may overlap when a label is set to a tail of its own text, which memcpy
    // does not allow.
    std::memmove(text_, text, length + 1);
  }
  computeSize();
}

void ZamLabel::computeSize() {
  ZamFont* font = getPalette()->font();
  if (font == nullptr || text_ == nullptr) {
    width_ = height_ = 0;
    return;
  }
  width_ = std::uint32_t(font->stringWidth(text_));
  height_ = std::uint32_t(font->ascent() + font->descent());
}

void ZamLabel::setFont(ZamFont* font) {
  if (font == getPalette()->font()) return;
  ZamSimpleGraphic::setFont(font);
  computeSize();
}

void ZamLabel::setPalette(ZamPalette* palette) {
  ZamFont* old = getPalette()->font();
  ZamSimpleGraphic::setPalette(palette);
  // The size depends on the font alone, so a palette that changes only colours needs no new
  // measuring.
  if (getPalette()->font() != old) computeSize();
}

ZamPoint ZamLabel::anchor(const ZamTransformer* transformer) const {
  ZamPoint p{x_, y_};
  if (transformer != nullptr) transformer->applyPoint(p);
  return p;
}

void ZamLabel::boundingBox(ZamRect& rect, const ZamTransformer* transformer) const {
  ZamPoint p = anchor(transformer);
  // The size is not transformed, only the centre is. A 40 by 12 text centred on 100, 50 gives the
  // box 80, 44, 40, 12.
  if (text_ == nullptr)
    rect = ZamRect{p.x, p.y, 1, 1};
  else
    rect = ZamRect{p.x - std::int32_t(width_ / 2), p.y - std::int32_t(height_ / 2), width_, height_};
}

void ZamLabel::applyTransform(const ZamTransformer& transformer) {
  ZamPoint p{x_, y_};
  transformer.applyPoint(p);
  x_ = p.x;
  y_ = p.y;
}

ZamPoint ZamLabel::baseline(const ZamTransformer* transformer) const {
  ZamPoint p = anchor(transformer);
  ZamFont* font = getPalette()->font();
  // With ascent 9, descent 3 and centre y 50, the height is 12 and the baseline lies at 50 + 6 - 3
  // = 53.
  std::int32_t descent = font ? font->descent() : 0;
  return ZamPoint{p.x - std::int32_t(width_ / 2), p.y + std::int32_t(height_ / 2) - descent};
}

void ZamLabel::draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) {
  if (text_ == nullptr) return;
  ZamPalette* palette = getPalette();
  ZamClipGuard clipGuard(palette, clip);
  port->drawString(palette, baseline(transformer), text_, int(std::strlen(text_)), 0);
}

void ZamLabel::write(ZamOutputFile& output) const {
  std::ostream& out = output.stream();
  // Mirrors the reading constructor: half the width is taken off and half the height added, with
  // the same rounding down.
  if (text_ != nullptr)
    out << x_ - std::int32_t(width_ / 2) << ' ' << y_ + std::int32_t(height_ / 2);
  else
    out << x_ << ' ' << y_;
  out << ' ';
  output.writeQuoted(text_);
}

/*
 * Keeps a toggle's label, bitmap, mark size and state consistent, and moves them to and from panel
 * files and property values. On and off is the gadget's inverted state, while the third state and
 * its mode are flag bits that the setters keep in step. A new label, bitmap, font or mark size may
 * change the height, which goes through setHeight and moveTo to the base gadget's transform. The
 * copy constructor, readFields, write and the property table each list the fields, so a new field
 * has to be added to all four.
 */
#include "zamvistra/gadgets/ZamToggle.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/drawing/ZamGeometry.h"
#include "zamvistra/display/drawing/ZamRegion.h"
#include "zamvistra/display/drawing/ZamTransformer.h"
#include "zamvistra/display/messages/ZamErrorHandler.h"
#include "zamvistra/display/resources/ZamBitmap.h"
#include "zamvistra/display/resources/ZamFont.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/display/values/ZamPropertyTable.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/gadgets/looks/ZamWindowsToggleLFHandler.h"
#include "zamvistra/graphics/ZamGraphicClassInfo.h"
#include "zamvistra/graphics/panelfiles/ZamInputFile.h"
#include "zamvistra/graphics/panelfiles/ZamOutputFile.h"
#include "zamvistra/graphics/shapes/ZamIcon.h"

#include <algorithm>
#include <cctype>
#include <ostream>

namespace {

ZamGraphic* readToggle(ZamInputFile& input, ZamPalette* palette) { return new ZamToggle(input, palette); }

}  // namespace

ZamToggle::ZamToggle(ZamDisplay* display, const char* label, const ZamRect& rect, bool radio, ZamPalette* palette)
    : ZamGadget(display, rect, 0, palette), radio_(radio) {
  // The block always carries the alignment, so it must read back so.
  setFlag(kAlignmentStored, true);
  // A non-empty label also sets the height, replacing the one in the rectangle passed in.
  setLabel(label);
}

ZamToggle::ZamToggle(ZamInputFile& input, ZamPalette* palette) : ZamGadget(input, palette) { readFields(input); }

ZamToggle::ZamToggle(const ZamToggle& other)
    : ZamGadget(other),
      label_(other.label_),
      position_(other.position_),
      radio_(other.radio_),
      checkSize_(other.checkSize_),
      alignment_(other.alignment_) {
  // bitmap_ is still null here, so setBitmap takes a lock for the copy itself, which the copy's
  // destructor later releases.
  setBitmap(other.bitmap_);
}

ZamToggle::~ZamToggle() {
  if (bitmap_ != nullptr) bitmap_->unLock();
}

// Numbers go into locals first, so a failed read returns with this class's fields at their
// defaults. The order of reads must match write.
void ZamToggle::readFields(ZamInputFile& input) {
  std::uint32_t flags = getFlags();
  std::uint32_t alignment = 0, position = 0, radio = 0, state = 0;
  std::int32_t checkSize = 0;
  if ((flags & kAlignmentStored) && !input.readUInt(alignment)) return;
  if (!input.readUInt(position) || !input.readUInt(radio) || !input.readInt(checkSize) || !input.readUInt(state))
    return;
  // Without the flag the file holds no separate alignment, and the position serves for both. The
  // flag is then set because write always puts the alignment out.
  if (!(flags & kAlignmentStored)) alignment = position;
  setFlag(kAlignmentStored, true);
  // write always puts 0 in the state's place, so for such files the inverted flag decides whether
  // the toggle is on.
  if (state == 0 && (flags & kInverted)) state = 1;
  std::istream& in = input.stream();
  char kind = 0;
  in >> kind;
  std::string text, name;
  // Y is followed by a text alone, N by a bitmap name and a text, and other kinds by a name alone.
  // The name "noname" stands for no bitmap.
  if (kind == 'Y') {
    input.readQuoted(text, ZamInputFile::kLongestText);
  } else if (input.readStringOrWord(name, kLongestName)) {
    if (name != "noname") setBitmap(findBitmap(name));
    if (kind == 'N') input.readQuoted(text, ZamInputFile::kLongestText);
  }
  setLabel(text.c_str());
  position_ = position;
  radio_ = radio != 0;
  alignment_ = alignment;
  if (radio_) setIndeterminateMode(false);
  // A negative size becomes 0, the look's default. This call also settles the height, since the
  // label and bitmap were set before the stored size was known.
  setCheckSize(std::uint32_t(std::max(checkSize, 0)));
  setState(state != 0);
}

// An unknown name gives a warning, and reading goes on with the display's "default" bitmap.
ZamBitmap* ZamToggle::findBitmap(const std::string& name) {
  ZamDisplay* display = getDisplay();
  if (ZamBitmap* bitmap = ZamIcon::findBitmap(display, name)) return bitmap;
  ZamWarning("ZamToggle::read. Couldn't find bitmap '%s'", name.c_str());
  return display->getBitmap("default");
}

ZamClassInfo* ZamToggle::classInfo() {
  static ZamGraphicClassInfo* record =
      new ZamGraphicClassInfo("ZamToggle", ZamGadget::classInfo(), addOwnAccessors, readToggle);
  return record;
}

ZamClassInfo* ZamToggle::getClassInfo() { return classInfo(); }

// Any definite state ends the indeterminate one. invert is called only on a difference, so setting
// the same state twice does not flip it back.
void ZamToggle::setState(bool on) {
  setFlag(kIndeterminate, false);
  if (on != getState()) invert(0);
}

void ZamToggle::setIndeterminate(bool flag) {
  if (!flag) {
    setFlag(kIndeterminate, false);
    return;
  }
  if (!getIndeterminateMode()) return;
  // Indeterminate toggles are also off. setState clears the indeterminate bit, so it has to run
  // before the bit is set.
  setState(false);
  setFlag(kIndeterminate, true);
}

void ZamToggle::setIndeterminateMode(bool flag) {
  // The third state must not outlast its mode.
  if (!flag) setFlag(kIndeterminate, false);
  setFlag(kIndeterminateMode, flag);
}

void ZamToggle::setRadio(bool flag) {
  radio_ = flag;
  if (flag) setIndeterminateMode(false);
}

// With the mode on, clicks go off, on, indeterminate, off. Indeterminate has to be tested before
// getState, because it also reads as off and would otherwise lead to on again.
void ZamToggle::toggle() {
  if (!getIndeterminateMode())
    setState(!getState());
  else if (isIndeterminate())
    setState(false);
  else if (!getState())
    setState(true);
  else
    setIndeterminate(true);
}

// Callbacks run before the attributes are told. An indeterminate toggle passes on 0, as its state
// is off.
void ZamToggle::valueChanged() {
  callCallbacks(ZamGraphicSymbols::get().genericCallback);
  propagateAttribute("ZamToggleValueAttribute", getState() ? 1 : 0, nullptr);
}

void ZamToggle::redrawMark() {
  ZamGraphicHolder* holder = getHolder();
  if (holder == nullptr) return;
  // Only the mark changes: the label is left as it is on the screen.
  ZamRegion region;
  // The region stays empty when the look has no handler for the toggle; the whole toggle is then
  // redrawn instead.
  computeOutlineRegion(region, holder->getTransformer());
  if (region.count() == 0) {
    // The redraw opened here is the one its reDraw closes.
    holder->initReDraws();
    holder->invalidate(this);
    holder->reDraw();
    return;
  }
  holder->reDrawRegionNow(region);
}

std::int32_t ZamToggle::fontHeight() const {
  const ZamFont* font = getPalette() ? getPalette()->font() : nullptr;
  return font ? font->ascent() + font->descent() : 0;
}

void ZamToggle::setHeight(std::uint32_t height) {
  ZamRect rect = getRect();
  rect.height = std::max<std::uint32_t>(height, 1);
  moveTo(rect);
}

// Changes the rectangle by a transform that fits the old one onto the new; equal rectangles need
// none.
void ZamToggle::moveTo(const ZamRect& rect) {
  if (rect == getRect()) return;
  // The gadget's own transform: this class's keeps the height.
  ZamTransformer fit;
  ZamFitTransformer(getRect(), rect, fit);
  ZamGadget::applyTransform(fit);
}

// Null and empty text both clear the label and leave the height alone. Longer text is cut to the
// limit that readFields also uses. With ascent 10, descent 3 and a 13-pixel mark, the height
// becomes max(13, 16) = 16.
void ZamToggle::setLabel(const char* text) {
  label_ = text ? std::string(text).substr(0, ZamInputFile::kLongestText) : std::string();
  if (!label_.empty()) setHeight(std::max<std::uint32_t>(getCheckSize(), std::uint32_t(fontHeight() + 3)));
}

void ZamToggle::setBitmap(ZamBitmap* bitmap) {
  if (bitmap == bitmap_) return;
  // The toggle holds one lock on its current bitmap. The new one is locked before the old one is
  // released, and null just releases.
  if (bitmap != nullptr) bitmap->lock();
  if (bitmap_ != nullptr) bitmap_->unLock();
  bitmap_ = bitmap;
  if (bitmap_ != nullptr) setHeight(std::max<std::uint32_t>(getCheckSize(), bitmap_->height()));
}

std::uint32_t ZamToggle::getCheckSize() const {
  if (checkSize_ != 0) return checkSize_;
  auto* handler = dynamic_cast<ZamWindowsToggleLFHandler*>(getDisplay()->getLookFeelHandler(ZamToggle::classInfo()));
  return handler ? handler->defaultCheckSize() : 13;
}

void ZamToggle::setCheckSize(std::uint32_t size) {
  // The cap keeps the size positive when write casts it to a signed number; 0 still means the
  // look's default.
  checkSize_ = std::min<std::uint32_t>(size, 0xFFFF);
  if (bitmap_ != nullptr)
    setHeight(std::max<std::uint32_t>(getCheckSize(), bitmap_->height()));
  else
    setHeight(std::max<std::uint32_t>(getCheckSize(), std::uint32_t(fontHeight() + 3)));
}

void ZamToggle::setFont(ZamFont* font) {
  // The base class goes first because fontHeight reads the font from the palette.
  ZamGadget::setFont(font);
  if (!label_.empty())
    setHeight(std::max<std::uint32_t>(getCheckSize(), std::uint32_t(fontHeight() + 3)));
  else if (bitmap_ != nullptr)
    setHeight(std::max<std::uint32_t>(getCheckSize(), bitmap_->height()));
  else
    setHeight(getCheckSize());
}

// The character after the first '^': "Save ^As" gives 'A'. A label without the marker, or with it
// only at the very end, gives 0.
char ZamToggle::getMnemonic() const {
  std::size_t at = label_.find('^');
  return at == std::string::npos || at + 1 >= label_.size() ? 0 : label_[at + 1];
}

std::string ZamToggle::shownLabel() const {
  std::string text = label_;
  std::size_t at = text.find('^');
  if (at != std::string::npos) text.erase(at, 1);
  return text;
}

bool ZamToggle::matchMnemonic(const ZamEvent& event) {
  char mnemonic = getMnemonic();
  // Both characters are held below 128, so the comparison ignores case for ASCII only.
  if (event.type != ZamKeyDown || event.detail >= 128 || mnemonic == 0 || static_cast<unsigned char>(mnemonic) >= 128)
    return false;
  return std::tolower(static_cast<unsigned char>(mnemonic)) == std::tolower(event.detail);
}

void ZamToggle::boundingBox(ZamRect& rect, const ZamTransformer* transformer) const {
  rect = getRect();
  if (transformer == nullptr) return;
  ZamRect scaled = rect;
  transformer->apply(scaled);
  // Toggles never scale vertically: the height stays, centred on the box.
  scaled.y += (std::int32_t(scaled.height) - std::int32_t(rect.height)) / 2;
  scaled.height = rect.height;
  rect = scaled;
}

void ZamToggle::applyTransform(const ZamTransformer& transformer) {
  ZamRect box;
  boundingBox(box, &transformer);
  box.width = std::max<std::uint32_t>(box.width, 1);
  box.height = std::max<std::uint32_t>(box.height, 1);
  moveTo(box);
}

const ZamPropertyTable<ZamToggle>& ZamToggle::propertyTable() {
  using T = ZamToggle;
  using V = ZamValue;
  // Setters with side effects are called as methods; position and alignment are plain stores.
  // checkSize reads the size in effect, so writing back a queried default stores a fixed number. A
  // bitmap value that fails the cast clears the bitmap.
  static const ZamPropertyTable<ZamToggle> table{
      {"label", ZamTypeOf<ZamTypeCode::String>, [](T& t, V& v) { v = t.getLabel(); },
       [](T& t, V& v) { t.setLabel(v.toString()); }},
      {"bitmap", ZamTypeOf<ZamTypeCode::Bitmap>, [](T& t, V& v) { v.setBitmap(t.bitmap_); },
       [](T& t, V& v) { t.setBitmap(dynamic_cast<ZamBitmap*>(v.toBitmap(t.getDisplay()))); }},
      {"position", ZamTypeOf<ZamTypeCode::Direction>, [](T& t, V& v) { v = ZamDirection(t.position_); },
       [](T& t, V& v) { t.position_ = std::uint32_t(v.toDirection()); }},
      {"radioType", ZamTypeOf<ZamTypeCode::Boolean>, [](T& t, V& v) { v = t.radio_; },
       [](T& t, V& v) { t.setRadio(v.toBoolean()); }},
      {"checkSize", ZamTypeOf<ZamTypeCode::UInt>, [](T& t, V& v) { v = t.getCheckSize(); },
       [](T& t, V& v) { t.setCheckSize(v.toUInt()); }},
      {"alignment", ZamTypeOf<ZamTypeCode::Direction>, [](T& t, V& v) { v = ZamDirection(t.alignment_); },
       [](T& t, V& v) { t.alignment_ = std::uint32_t(v.toDirection()); }},
      {"state", ZamTypeOf<ZamTypeCode::Boolean>, [](T& t, V& v) { v = t.getState(); },
       [](T& t, V& v) { t.setState(v.toBoolean()); }},
      {"indeterminate", ZamTypeOf<ZamTypeCode::Boolean>, [](T& t, V& v) { v = t.isIndeterminate(); },
       [](T& t, V& v) { t.setIndeterminate(v.toBoolean()); }},
      {"indeterminateMode", ZamTypeOf<ZamTypeCode::Boolean>, [](T& t, V& v) { v = t.getIndeterminateMode(); },
       [](T& t, V& v) { t.setIndeterminateMode(v.toBoolean()); }},
  };
  return table;
}

void ZamToggle::addOwnAccessors(ZamAccessorList& accessors) { propertyTable().addAccessors(accessors); }

ZAM_PROPERTY_TABLE_FIRST(ZamToggle, ZamGadget)

void ZamToggle::write(ZamOutputFile& output) const {
  ZamGadget::write(output);
  std::ostream& out = output.stream();
  // Alignment, position, radio, mark size and state, in the order readFields expects. A
  // default-sized check box with left alignment and right position gives 1 2 0 0 0.
  out << ' ' << alignment_ << ' ' << position_ << ' ' << (radio_ ? 1 : 0) << ' ' << std::int32_t(checkSize_) << " 0 ";
  const char* name = bitmap_ && bitmap_->getName() ? bitmap_->getName() : "noname";
  if (!label_.empty() && bitmap_ == nullptr) {
    out << "Y ";
    output.writeQuoted(label_.c_str());
  } else if (label_.empty()) {
    // With neither label nor bitmap this writes "B noname", which reads back as no bitmap.
    out << "B " << name;
  } else {
    out << "N " << name << ' ';
    output.writeQuoted(label_.c_str());
  }
}

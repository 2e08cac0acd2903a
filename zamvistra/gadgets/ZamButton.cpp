/*
 * Builds, reads, writes and draws a button that shows a text, a bitmap or both. The contents that
 * write puts after the gadget's fields are taken back by readContents, so the two must change
 * together. The bitmap is held by a lock that only setBitmap takes and releases. Attribute, mode
 * and drawing calls pass to a look handler that is looked up on each call and may be absent.
 */
#include "zamvistra/gadgets/ZamButton.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/drawing/ZamRegion.h"
#include "zamvistra/display/messages/ZamErrorHandler.h"
#include "zamvistra/display/resources/ZamBitmap.h"
#include "zamvistra/display/support/ZamStreamUtils.h"
#include "zamvistra/display/values/ZamPropertyTable.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/gadgets/looks/ZamWindowsButtonLFHandler.h"
#include "zamvistra/graphics/ZamGraphicClassInfo.h"
#include "zamvistra/graphics/panelfiles/ZamInputFile.h"
#include "zamvistra/graphics/panelfiles/ZamOutputFile.h"
#include "zamvistra/graphics/shapes/ZamIcon.h"

#include <ostream>

namespace {

ZamGraphic* readButton(ZamInputFile& input, ZamPalette* palette) { return new ZamButton(input, palette); }

// A missing or empty name becomes "noname", so the name field in the file is not left blank.
const char* bitmapName(ZamBitmap* bitmap) {
  const char* name = bitmap ? bitmap->getName() : nullptr;
  return name && *name ? name : "noname";
}

}  // namespace

ZamButton::ZamButton(ZamDisplay* display, const char* text, const ZamRect& rect, std::uint16_t thickness,
                     ZamPalette* palette)
    : ZamMessageLabel(display, text, rect, kCentre, thickness, palette) {
  // write puts out an alignment in each record, and readContents expects one only where this flag
  // is set.
  setFlag(kAlignmentStored, true);
}

ZamButton::ZamButton(ZamInputFile& input, ZamPalette* palette) : ZamMessageLabel(input, palette, true) {
  if (input.stream()) readContents(input);
}

ZamButton::ZamButton(const ZamButton& other)
    : ZamMessageLabel(other), reserved_(other.reserved_), autoRepeatPeriod_(other.autoRepeatPeriod_) {
  // Goes through setBitmap so that the copy takes a lock of its own; the initial bitmap_ is null,
  // so nothing is unlocked.
  setBitmap(other.bitmap_);
}

ZamButton::~ZamButton() {
  // The shared repeat record points at this button, so the timer has to go before the button does.
  if (repeatingButton() == this) stopRepeat();
  setBitmap(nullptr);
}

// A letter tells what follows: Y a quoted text, N a bitmap name and a quoted text, anything else a
// bitmap name alone. So N "open" "Open file" sets both, and B "open" leaves the text empty.
void ZamButton::readContents(ZamInputFile& input) {
  std::istream& in = input.stream();
  std::uint32_t alignment = kCentre;
  // A record without the flag holds no alignment number: the button stays centred, and the flag is
  // set because write will put the number out.
  if ((getFlags() & kAlignmentStored) == 0)
    setFlag(kAlignmentStored, true);
  else if (!input.readUInt(alignment))
    return;
  ZamSkipSpaces(in);
  int kind = in.get();
  std::string text, name;
  if (kind == 'Y') {
    if (!input.readQuoted(text, kLongestText)) return;
  } else {
    if (!input.readStringOrWord(name, kLongestBitmapName)) return;
    // The text is read before the bitmap is set, so a record that breaks off here changes neither.
    if (kind == 'N' && !input.readQuoted(text, kLongestText)) return;
    setBitmap(findBitmap(name));
  }
  setLabel(text.c_str());
  setAlignment(alignment);
  // The period is present only for a repeating button, the same condition as in write.
  if (isAutoRepeat()) input.readUInt(autoRepeatPeriod_);
}

ZamBitmap* ZamButton::findBitmap(const std::string& name) {
  ZamDisplay* display = getDisplay();
  if (ZamBitmap* bitmap = ZamIcon::findBitmap(display, name)) return bitmap;
  // An unknown name does not stop the reading; the display's default bitmap stands in for it.
  ZamWarning("ZamButton::ZamButton. Couldn't find bitmap '%s'. Using default", name.c_str());
  return display->getBitmap("default");
}

ZamClassInfo* ZamButton::classInfo() {
  static ZamGraphicClassInfo* record =
      new ZamGraphicClassInfo("ZamButton", ZamMessageLabel::classInfo(), addOwnAccessors, readButton);
  return record;
}

ZamClassInfo* ZamButton::getClassInfo() { return classInfo(); }

// The button holds one lock on its bitmap. Setting the same bitmap again returns at once, so locks
// do not pile up, and null just releases the old one.
void ZamButton::setBitmap(ZamBitmap* bitmap) {
  if (bitmap == bitmap_) return;
  if (bitmap != nullptr) bitmap->lock();
  if (bitmap_ != nullptr) bitmap_->unLock();
  bitmap_ = bitmap;
}

void ZamButton::write(ZamOutputFile& output) const {
  // The gadget's write is called, not the label's, because the alignment and text follow below in
  // the form readContents takes.
  ZamGadget::write(output);
  std::ostream& out = output.stream();
  out << ' ' << getAlignment();
  const char* text = getLabel();
  bool hasText = text != nullptr && *text != '\0';
  // A button with neither bitmap nor text still writes Y and an empty quoted text, which keeps the
  // record complete.
  if (bitmap_ == nullptr) {
    out << " Y ";
    output.writeQuoted(text ? text : "");
  } else if (hasText) {
    out << " N ";
    output.writeQuoted(bitmapName(bitmap_));
    out << ' ';
    output.writeQuoted(text);
  } else {
    out << " B ";
    output.writeQuoted(bitmapName(bitmap_));
  }
  if (isAutoRepeat()) out << ' ' << autoRepeatPeriod_;
}

const ZamPropertyTable<ZamButton>& ZamButton::propertyTable() {
  using B = ZamButton;
  using V = ZamValue;
  // A bitmap value that yields no ZamBitmap reaches setBitmap as null and so takes the bitmap off.
  static const ZamPropertyTable<ZamButton> table{
      {"bitmap", ZamTypeOf<ZamTypeCode::Bitmap>, [](B& b, V& v) { v.setBitmap(b.bitmap_); },
       [](B& b, V& v) { b.setBitmap(dynamic_cast<ZamBitmap*>(v.toBitmap(b.getDisplay()))); }},
      {"autoRepeat", ZamTypeOf<ZamTypeCode::Boolean>, [](B& b, V& v) { v = b.isAutoRepeat(); },
       [](B& b, V& v) { b.setAutoRepeat(v.toBoolean()); }},
      {"autoRepeatPeriod", ZamTypeOf<ZamTypeCode::UInt>, [](B& b, V& v) { v = b.autoRepeatPeriod_; },
       [](B& b, V& v) { b.autoRepeatPeriod_ = v.toUInt(); }},
  };
  return table;
}

void ZamButton::addOwnAccessors(ZamAccessorList& accessors) { propertyTable().addAccessors(accessors); }

ZAM_PROPERTY_TABLE_FIRST(ZamButton, ZamMessageLabel)

namespace {

// Asks for the handler of ZamButton itself, whatever the button's subclass; null if the look's
// handler is of another type.
ZamWindowsButtonLFHandler* handlerOf(ZamButton* button) {
  return dynamic_cast<ZamWindowsButtonLFHandler*>(button->getDisplay()->getLookFeelHandler(ZamButton::classInfo()));
}

}  // namespace

void ZamButton::setAttribute(std::int32_t word) {
  // This passes the word to the palettes and the root handler first; the button's own handler
  // follows.
  ZamGadget::setAttribute(word);
  if (ZamWindowsButtonLFHandler* handler = handlerOf(this)) handler->setAttribute(this, word);
}

void ZamButton::setMode(std::int32_t mode) {
  ZamGadget::setMode(mode);
  if (ZamWindowsButtonLFHandler* handler = handlerOf(this)) handler->setMode(this, mode);
}

void ZamButton::draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) {
  checkLook();
  if (ZamWindowsButtonLFHandler* handler = handlerOf(this)) handler->draw(this, port, transformer, clip);
}

void ZamButton::drawHighlight(ZamAbstractPort*, ZamPalette*, const ZamTransformer*, const ZamRegion*) {}

void ZamButton::computeHighlightRegion(ZamRegion& region, const ZamTransformer* transformer) {
  ZamRect box;
  boundingBox(box, transformer);
  region.add(box);
}

// A callback may destroy the button, so callers must not touch it afterwards without checking.
void ZamButton::activate() { callCallbacks(ZamGraphicSymbols::get().genericCallback); }

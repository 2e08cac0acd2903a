/*
 * Shows a translated text in a gadget and lets its mnemonic move the focus to a neighbour. The
 * text and alignment live together in one ZamLabelString, which is replaced whole when either
 * changes. Drawing paints the optional background, shrinks the rectangle to the inside of the
 * frame and leaves the text to the look's handler. Text given a room is broken into lines by
 * getShownText(), which keeps the last result until the text or font changes. The focus passes
 * through handleEvent(), where the shared passingFocus list stops labels from handing it round
 * forever.
 */
#include "zamvistra/gadgets/ZamMessageLabel.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/drawing/ZamAbstractPort.h"
#include "zamvistra/display/drawing/ZamClipGuard.h"
#include "zamvistra/display/resources/ZamFont.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/display/resources/ZamStyleNames.h"
#include "zamvistra/display/values/ZamPropertyTable.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/gadgets/ZamGadgetContainer.h"
#include "zamvistra/gadgets/looks/ZamWindowsGadgetLFHandler.h"
#include "zamvistra/gadgets/looks/ZamWindowsMessageLabelLFHandler.h"
#include "zamvistra/graphics/ZamGraphicClassInfo.h"
#include "zamvistra/graphics/panelfiles/ZamInputFile.h"
#include "zamvistra/graphics/panelfiles/ZamOutputFile.h"

#include <algorithm>
#include <cctype>
#include <vector>
#include <ostream>

namespace {

ZamGraphic* readMessageLabel(ZamInputFile& input, ZamPalette* palette) { return new ZamMessageLabel(input, palette); }

// Has the shape that applyToObject() calls back; the untyped argument is the C string handed over
// by the "label" property.
void setLabelOf(ZamGraphic* graphic, void* text) {
  static_cast<ZamMessageLabel*>(graphic)->setLabel(static_cast<const char*>(text));
}

// The labels passing the focus on, innermost last: a label reached again
// (its own focus-in, or a ring of labels) keeps the focus.
std::vector<const ZamMessageLabel*> passingFocus;

}  // namespace

ZamMessageLabel::ZamMessageLabel(ZamDisplay* display, const char* text, const ZamRect& rect, std::uint32_t alignment,
                                 std::uint16_t thickness, ZamPalette* palette, bool copy)
    : ZamGadget(display, rect, thickness, palette), label_(std::make_unique<ZamLabelString>(text, alignment, copy)) {}

// The label starts as an empty string rather than null, so the other methods can use label_
// unchecked even if the read fails or is left to a subclass.
ZamMessageLabel::ZamMessageLabel(ZamInputFile& input, ZamPalette* palette, bool subclass)
    : ZamGadget(input, palette), label_(std::make_unique<ZamLabelString>("", kLeft, true)) {
  if (!subclass) readLabel(input);
}

// The broken lines and their font are not copied, so a copy with a room breaks its text afresh
// when first shown.
ZamMessageLabel::ZamMessageLabel(const ZamMessageLabel& other)
    : ZamGadget(other),
      label_(std::make_unique<ZamLabelString>(*other.label_)),
      opaque_(other.opaque_),
      room_(other.room_) {}

void ZamMessageLabel::readLabel(ZamInputFile& input) {
  std::string text;
  std::uint32_t word = 0;
  // A failed read leaves the label as it was, since nothing is stored until both items are in.
  if (!input.readQuoted(text, kLongestText) || !input.readUInt(word)) return;
  // The low eight bits are the alignment and bit 0x100 is the opaque flag: 272 is 256 + 16, an
  // opaque centred label. Files of version 2.1 give an opaque label whatever the bit says.
  label_ = std::make_unique<ZamLabelString>(text.c_str(), word & 255, true);
  opaque_ = (word & kOpaqueBit) != 0 || input.getVersion() == 2.1;
}

ZamClassInfo* ZamMessageLabel::classInfo() {
  static ZamGraphicClassInfo* record =
      new ZamGraphicClassInfo("ZamMessageLabel", ZamGadget::classInfo(), addOwnAccessors, readMessageLabel);
  return record;
}

ZamClassInfo* ZamMessageLabel::getClassInfo() { return classInfo(); }

// Replaces the string object, so a reference from getLabelString() taken earlier is dead after
// this call. The alignment is carried over.
void ZamMessageLabel::setLabel(const char* text) {
  label_ = std::make_unique<ZamLabelString>(text, label_->getFlags(), true);
}

void ZamMessageLabel::setAlignment(std::uint32_t alignment) {
  // The new string is built from the old one's text while the old one still exists; the old one
  // goes only at the assignment. The copy flag must stay true, as that text does not outlive it.
  label_ = std::make_unique<ZamLabelString>(label_->getText(), alignment, true);
}

char ZamMessageLabel::getMnemonic() const { return label_->getMnemonic(getDisplay()); }

// A label without a room, or without a usable font, gives the translated text as it is. Otherwise
// the pointer is into broken_ and holds only until the text is next broken.
const char* ZamMessageLabel::getShownText() const {
  const char* text = label_->getText();
  const char* shown = text ? getDisplay()->getMessage(text) : "";
  ZamFont* font = getPalette() ? getPalette()->font() : nullptr;
  if (!room_ || shown == nullptr || font == nullptr || !font->hasHandle()) return shown;
  // Texts are compared by content, so a new label or a changed translation is noticed here without
  // setLabel() having to clear anything.
  if (brokenWith_ != font->handle() || brokenFrom_ != shown) {
    brokenFrom_ = shown;
    brokenWith_ = font->handle();
    const std::vector<std::string> lines = plat::messageLines(shown, *brokenWith_, *room_);
    broken_.clear();
    // Lines are joined with a newline between them and none at the ends: "one" and "two" become
    // "one\ntwo".
    for (std::size_t i = 0; i < lines.size(); ++i) broken_ += (i == 0 ? "" : "\n") + lines[i];
  }
  return broken_.c_str();
}

void ZamMessageLabel::setTextRoom(const plat::TextRoom& room) {
  room_ = room;
  // Dropping the font is enough to void the kept lines, since the next call finds no match and
  // breaks the text for the new room.
  brokenWith_.reset();
}

std::uint32_t ZamMessageLabel::drawnAlignment() const {
  std::uint32_t alignment = getAlignment();
  // Left is 1 and right is 2, so 3 minus the one gives the other. Centre (16) stays, and the
  // stored alignment is not changed.
  if (ZamGetRightToLeft() && (alignment == kLeft || alignment == kRight)) alignment = kLeft + kRight - alignment;
  return alignment;
}

std::uint32_t ZamMessageLabel::getHorizontalMargin() const {
  ZamFont* font = getPalette()->font();
  return font ? std::uint32_t(font->stringWidth(" ")) : 0;
}

void ZamMessageLabel::fitToLabel() {
  std::uint32_t width = 0, height = 0;
  // With a room the broken text is measured, so the height counts the lines really shown.
  if (room_)
    ZamLabelString::sizeOf(getShownText(), getPalette(), &width, &height);
  else
    label_->getSize(getPalette(), &width, &height);
  ZamRect rect = getRect();
  // An empty text measures zero; one pixel is used instead so that the rectangle never becomes
  // empty.
  rect.width = width ? width : 1;
  rect.height = height ? height : 1;
  reshape(rect);
}

const ZamPropertyTable<ZamMessageLabel>& ZamMessageLabel::propertyTable() {
  using L = ZamMessageLabel;
  using V = ZamValue;
  static const ZamPropertyTable<ZamMessageLabel> table{
      // A label in a holder changes through it, so that the holder redraws
      // the old and the new text.
      {"label", ZamTypeOf<ZamTypeCode::String>, [](L& l, V& v) { v = l.label_->getText(); },
       [](L& l, V& v) {
         // The holder path turns a null text into an empty string before passing it on. The
         // const_cast only fits the untyped parameter, as setLabelOf() does not write through it.
         const char* text = v.toString();
         if (ZamGraphicHolder* holder = l.getHolder())
           holder->applyToObject(&l, setLabelOf, const_cast<char*>(text ? text : ""), true);
         else
           l.setLabel(text);
       }},
      {"alignment", ZamTypeOf<ZamTypeCode::Direction>, [](L& l, V& v) { v = ZamDirection(l.getAlignment()); },
       [](L& l, V& v) { l.setAlignment(std::uint32_t(v.toDirection())); }},
      {"opaque", ZamTypeOf<ZamTypeCode::Boolean>, [](L& l, V& v) { v = l.opaque_; },
       [](L& l, V& v) { l.opaque_ = v.toBoolean(); }},
  };
  return table;
}

void ZamMessageLabel::addOwnAccessors(ZamAccessorList& accessors) { propertyTable().addAccessors(accessors); }

ZAM_PROPERTY_TABLE_FIRST(ZamMessageLabel, ZamGadget)

void ZamMessageLabel::draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) {
  checkLook();
  ZamRect rect = getRect();
  if (transformer != nullptr) transformer->apply(rect);
  if (opaque_) {
    std::uint16_t t = getThickness();
    if (t != 0) {
      port->drawReliefRectangle(getPalette(), getInversePalette(), getReliefPalette1(), getReliefPalette2(), rect, t,
                                clip);
      // Frame and margin come off both sides. With a thickness of 2, a blank 4 wide and a vertical
      // margin of 2, a 100 by 20 label leaves 88 by 12 for the text.
      std::int64_t dx = std::int64_t(getHorizontalMargin()) + t, dy = std::int64_t(getVerticalMargin()) + t;
      std::int64_t w = std::int64_t(rect.width) - 2 * dx, h = std::int64_t(rect.height) - 2 * dy;
      // Signed 64-bit sums let a label too small for its frame go below zero here instead of
      // wrapping to a huge size. The frame is then drawn without text.
      if (w < 0 || h < 0) return;
      rect = ZamRect{rect.x + std::int32_t(dx), rect.y + std::int32_t(dy), std::uint32_t(w), std::uint32_t(h)};
    } else {
      // The guard lives only for this block, so it is gone before the text is drawn with its own
      // clip argument.
      ZamClipGuard guard(getInversePalette(), clip);
      port->fillRectangle(getInversePalette(), rect);
    }
  }
  if (auto* handler = dynamic_cast<ZamWindowsMessageLabelLFHandler*>(getDisplay()->getLookFeelHandler(classInfo())))
    handler->drawLabel(this, port, rect, transformer, clip);
}

bool ZamMessageLabel::matchMnemonic(const ZamEvent& event) {
  // Codes of 128 and up are refused before std::tolower(), which takes only unsigned char values.
  // Case is ignored: a mnemonic "S" answers to "s".
  if (event.type != ZamKeyDown || event.detail >= 128) return false;
  char mnemonic = getMnemonic();
  return mnemonic != 0 && std::tolower(static_cast<unsigned char>(mnemonic)) == std::tolower(event.detail);
}

bool ZamMessageLabel::handleEvent(ZamEvent& event) {
  auto* container = dynamic_cast<ZamGadgetContainer*>(getContainer());
  if (matchMnemonic(event)) {
    if (container == nullptr) return false;
    // The label takes the focus itself; the focus-in that follows is what moves it on to the
    // neighbour below.
    container->setFocus(this, true);
    return true;
  }
  // A label that gets the focus hands it to the object after it (or before
  // it, when the focus came backwards).
  if (event.type != ZamFocusIn || container == nullptr) return false;
  if (std::find(passingFocus.begin(), passingFocus.end(), this) != passingFocus.end()) return false;
  passingFocus.push_back(this);
  if (event.detail == ZamFocusBackward)
    container->focusPrevious(true);
  else
    container->focusNext(true);
  // Every path after the push must reach this pop. A label left in the list would keep the focus
  // from then on instead of passing it.
  passingFocus.pop_back();
  return true;
}

// The order is the one the reading side expects: gadget fields, quoted text, then alignment and
// opaque bit in one word.
void ZamMessageLabel::write(ZamOutputFile& output) const {
  ZamGadget::write(output);
  std::ostream& out = output.stream();
  out << ' ';
  output.writeQuoted(label_->getText());
  out << ' ' << (getAlignment() | (opaque_ ? kOpaqueBit : 0));
}

/*
 * Holds what gadgets share: a rectangle kept at least 1 x 1, a thickness, a flags word and five
 * palettes derived from the gadget's own. A change to the gadget's palette or its resources ends
 * in updateLook, which has the derived ones made again. Drawing checks for a changed look and then
 * goes to the root look handler. Container, transformer, view and port are reached through the
 * holder, so they are null for a gadget that has none.
 */
#include "zamvistra/gadgets/ZamGadget.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/messages/ZamErrorHandler.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/display/support/ZamStreamUtils.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/views/ZamIC.h"
#include "zamvistra/graphics/ZamContainer.h"
#include "zamvistra/graphics/ZamGraphicHolder.h"
#include "zamvistra/graphics/panelfiles/ZamInputFile.h"
#include "zamvistra/graphics/panelfiles/ZamOutputFile.h"
#include "zamvistra/gadgets/ZamGadgetContainer.h"
#include "zamvistra/gadgets/ZamGadgetInteractor.h"
#include "zamvistra/gadgets/ZamGadgetModule.h"
#include "zamvistra/gadgets/looks/ZamWindowsGadgetLFHandler.h"

#include <istream>
#include <limits>
#include <ostream>

namespace {

// A side of 0 could not be scaled up again, since 0 times any factor stays 0.
void raiseEmpty(ZamRect& rect) {
  if (rect.width == 0) rect.width = 1;
  if (rect.height == 0) rect.height = 1;
}

// An unsigned decimal of up to 32 bits; false (stream failed) otherwise.
bool readFlagsWord(std::istream& in, std::uint32_t& value) {
  std::uint64_t number = 0;
  int digits = 0;
  // Eleven digits cannot overflow 64 bits, yet are enough to notice a number that is too large:
  // 4294967296 is read whole and then refused.
  while (std::isdigit(in.peek()) && digits < 11) {
    number = number * 10 + std::uint64_t(in.get() - '0');
    ++digits;
  }
  if (digits == 0 || number > std::numeric_limits<std::uint32_t>::max()) {
    in.setstate(std::ios::failbit);
    return false;
  }
  value = std::uint32_t(number);
  return true;
}

}  // namespace

const ZamGadgetSymbols& ZamGadgetSymbols::get() {
  // The symbols are given by position, so their order has to match that of the members they fill.
  static const ZamGadgetSymbols symbols{
      ZamGetSymbol("__zamFocusIn", 1),     ZamGetSymbol("__zamFocusOut", 1), ZamGetSymbol("__zamEnterGadget", 1),
      ZamGetSymbol("__zamLeaveGadget", 1), ZamGetSymbol("__zamToolTip", 1),  ZamGetSymbol("thickness", 1),
      ZamGetSymbol("active", 1),           ZamGetSymbol("transparent", 1),   ZamGetSymbol("inverted", 1),
      ZamGetSymbol("focusable", 1),        ZamGetSymbol("redraw", 1)};
  return symbols;
}

ZamGadget::ZamGadget(ZamDisplay* display, std::uint16_t thickness, ZamPalette* palette)
    : ZamSimpleGraphic(display, palette), thickness_(thickness) {
  ZamGadgetModuleInit();
  updateLook();
}

ZamGadget::ZamGadget(ZamDisplay* display, const ZamRect& rect, std::uint16_t thickness, ZamPalette* palette)
    : ZamSimpleGraphic(display, palette), rect_(rect), thickness_(thickness) {
  ZamGadgetModuleInit();
  raiseEmpty(rect_);
  updateLook();
}

ZamGadget::ZamGadget(ZamInputFile& input, ZamPalette* palette) : ZamGadget(input, palette, false) {}

ZamGadget::ZamGadget(ZamInputFile& input, ZamPalette* palette, bool signedSize)
    : ZamSimpleGraphic(input.getDisplay(), palette) {
  ZamGadgetModuleInit();
  readFields(input, signedSize);
  // Runs after a failed read too, so that the gadget still gets its palettes.
  finishRead();
}

void ZamGadget::finishRead() {
  updateLook();
  if (flags_ & kNotFocusable) {
    // Set outright: in a constructor the subclass's default is not known yet.
    setProperty(ZamGraphicSymbols::get().focusable, 0);
    // From here on the property carries the setting, not the flag.
    flags_ &= ~kNotFocusable;
  }
}

ZamGadget::ZamGadget(const ZamGadget& other)
    : ZamSimpleGraphic(other), rect_(other.rect_), thickness_(other.thickness_), flags_(other.flags_) {
  // The copy shares the derived palettes but takes its own locks, so either gadget may be
  // destroyed first.
  takeDerivedPalettes(other.inverse_, other.relief1_, other.relief2_, other.relief3_, other.insensitive_);
}

ZamGadget::~ZamGadget() {
  if (auto* container = dynamic_cast<ZamGadgetContainer*>(getContainer())) container->gadgetDeleted(this);
  for (ZamPalette* p : {inverse_, relief1_, relief2_, relief3_, insensitive_})
    if (p) p->unLock();
}

// The record is x, y, width and height, then F with a flags word if there is one, then the
// thickness: "10 20 80 24 F4 2" has flags 4 and thickness 2. A failed read returns at once and
// leaves the later fields as they were.
void ZamGadget::readFields(ZamInputFile& input, bool signedSize) {
  std::istream& in = input.stream();
  std::uint32_t thickness = 0;
  if (!signedSize) {
    if (!input.readRect(rect_)) return;
  } else {
    std::int32_t size[2] = {0, 0};
    if (!(input.readInt(rect_.x) && input.readInt(rect_.y) && input.readInt(size[0]) && input.readInt(size[1]))) return;
    // Only the sign is remembered here, bit 0 for the width and bit 1 for the height. A size of
    // -80 by 24 sets bit 0 and gives a rectangle 80 wide.
    for (int i = 0; i < 2; ++i)
      if (size[i] < 0) sizeReadNegative_ |= 1 << i;
    // Subtracting in unsigned arithmetic gives the right size even for -2147483648, which has no
    // positive counterpart in 32 signed bits.
    rect_.width = size[0] < 0 ? 0u - std::uint32_t(size[0]) : std::uint32_t(size[0]);
    rect_.height = size[1] < 0 ? 0u - std::uint32_t(size[1]) : std::uint32_t(size[1]);
  }
  raiseEmpty(rect_);
  while (in.peek() == ' ') in.get();
  // write leaves this part out when the flags to store are 0, so its absence is no error.
  if (in.peek() == 'F') {
    in.get();
    if (!readFlagsWord(in, flags_)) return;
  }
  if (!input.readUInt(thickness)) return;
  // Without this the cast below would wrap: 70000 would become 4464 and not 65535.
  if (thickness > 0xFFFF) {
    ZamWarning("%s::read: thickness %u out of range, %u taken", "ZamGadget", thickness, 0xFFFFu);
    thickness = 0xFFFF;
  }
  thickness_ = std::uint16_t(thickness);
}

void ZamGadget::takeDerivedPalettes(ZamPalette* inverse, ZamPalette* relief1, ZamPalette* relief2, ZamPalette* relief3,
                                    ZamPalette* insensitive) {
  ZamPalette* old[5] = {inverse_, relief1_, relief2_, relief3_, insensitive_};
  ZamPalette* made[5] = {inverse, relief1, relief2, relief3, insensitive};
  // The new palettes are locked before the old ones are unlocked, because one palette may be in
  // both sets and must not lose its last lock in between. Null entries are allowed.
  for (ZamPalette* p : made)
    if (p) p->lock();
  inverse_ = inverse;
  relief1_ = relief1;
  relief2_ = relief2;
  relief3_ = relief3;
  insensitive_ = insensitive;
  for (ZamPalette* p : old)
    if (p) p->unLock();
}

// classInfo() is ZamGadget's own here, so subclasses get the root handler too. A look without one
// still gets palettes, from makePalettes with null arguments.
void ZamGadget::updateLook() {
  ZamDisplay* display = getDisplay();
  auto* handler = dynamic_cast<ZamWindowsGadgetLFHandler*>(display->getLookFeelHandler(classInfo()));
  if (handler != nullptr)
    handler->computePalettes(this);
  else
    ZamWindowsGadgetLFHandler::makePalettes(this, nullptr, nullptr, nullptr);
}

void ZamGadget::setBackground(ZamColor* color) {
  // An unchanged colour returns early and saves deriving the palettes again.
  if (color == getPalette()->background()) return;
  ZamSimpleGraphic::setBackground(color);
  updateLook();
}

void ZamGadget::setForeground(ZamColor* color) {
  if (color == getPalette()->foreground()) return;
  ZamSimpleGraphic::setForeground(color);
  updateLook();
}

void ZamGadget::setFont(ZamFont* font) {
  if (font == getPalette()->font()) return;
  ZamSimpleGraphic::setFont(font);
  updateLook();
}

void ZamGadget::setLineStyle(ZamLineStyle* style) {
  if (style == getPalette()->lineStyle()) return;
  ZamSimpleGraphic::setLineStyle(style);
  updateLook();
}

void ZamGadget::setLineWidth(std::uint16_t width) {
  ZamSimpleGraphic::setLineWidth(width);
  updateLook();
}

void ZamGadget::setPalette(ZamPalette* palette) {
  ZamSimpleGraphic::setPalette(palette);
  updateLook();
}

void ZamGadget::setAttribute(std::int32_t word) {
  ZamSimpleGraphic::setAttribute(word);
  // The derived palettes are separate from the gadget's own and would otherwise keep the old
  // attribute.
  for (ZamPalette* p : {inverse_, relief1_, relief2_, relief3_, insensitive_})
    if (p) p->setAttribute(word);
  if (auto* handler = dynamic_cast<ZamWindowsGadgetLFHandler*>(getDisplay()->getLookFeelHandler(classInfo())))
    handler->setAttribute(this, word);
}

void ZamGadget::setMode(std::int32_t mode) {
  ZamSimpleGraphic::setMode(mode);
  for (ZamPalette* p : {inverse_, relief1_, relief2_, relief3_, insensitive_})
    if (p) p->setMode(mode);
  if (auto* handler = dynamic_cast<ZamWindowsGadgetLFHandler*>(getDisplay()->getLookFeelHandler(classInfo())))
    handler->setMode(this, mode);
}

void ZamGadget::invert(int flag) {
  // This toggles, so two calls restore the state; callers that want a given state test it first.
  // The argument does not affect the flag and is only passed to the handler.
  flags_ ^= kInverted;
  if (auto* handler = dynamic_cast<ZamWindowsGadgetLFHandler*>(getDisplay()->getLookFeelHandler(classInfo())))
    handler->invert(this, flag != 0);
}

void ZamGadget::checkLook() {
  // A switch of look is noticed at the next draw, not when it happens, and lookChanged then runs
  // once for it.
  std::uint32_t look = std::uint32_t(getDisplay()->getLookNumber());
  if (look == lastLook_) return;
  lookChanged();
  lastLook_ = look;
}

void ZamGadget::draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) {
  checkLook();
  // Always the root's handler: subclasses reach their own in their draw.
  if (auto* handler = dynamic_cast<ZamWindowsGadgetLFHandler*>(getDisplay()->getLookFeelHandler(classInfo())))
    handler->draw(this, port, transformer, clip);
}

void ZamGadget::boundingBox(ZamRect& rect, const ZamTransformer* transformer) const {
  rect = rect_;
  if (transformer != nullptr) transformer->apply(rect);
  // Raised again because the transformer may have shrunk a side to 0.
  raiseEmpty(rect);
}

void ZamGadget::setRect(const ZamRect& rect) {
  rect_ = rect;
  raiseEmpty(rect_);
}

void ZamGadget::applyTransform(const ZamTransformer& transformer) {
  // Changes the stored rectangle for good, unlike boundingBox, which transforms a copy.
  transformer.apply(rect_);
  raiseEmpty(rect_);
  if (!usesInputMethod()) return;
  // Where the gadget now lies in its view.
  ZamRect area;
  boundingBox(area, getTransformer());
  // The value carries the address of a local rectangle, so it may be used only until this method
  // returns.
  ZamICValue value("imArea", reinterpret_cast<std::uintptr_t>(&area));
  imSetValues(1, &value);
}

void ZamGadget::write(ZamOutputFile& output) const {
  std::ostream& out = output.stream();
  out << rect_.x << ' ' << rect_.y << ' ' << rect_.width << ' ' << rect_.height;
  if (const std::uint32_t flags = storedFlags()) out << " F" << flags;
  out << ' ' << thickness_;
}

int ZamGadget::getCallbackTypes(std::vector<const char*>& names, std::vector<ZamSymbol*>& types) {
  ZamSimpleGraphic::getCallbackTypes(names, types);
  const ZamGadgetSymbols& s = ZamGadgetSymbols::get();
  // The two lists run in parallel: each name belongs to the symbol at the same index, so additions
  // must go into both in the same order.
  names.insert(names.end(), {"Focus In", "Focus Out", "Enter Gadget", "Leave Gadget"});
  types.insert(types.end(), {s.focusIn, s.focusOut, s.enterGadget, s.leaveGadget});
  return int(names.size());
}

void ZamGadget::reDraw() {
  ZamGraphicHolder* holder = getHolder();
  if (holder == nullptr) return;
  // The gadget is invalidated between the opening and the closing call, and the closing one does
  // the painting.
  holder->initReDraws();
  holder->invalidate(this);
  holder->reDraw();
}

void ZamGadget::focusIn() { callCallbacks(ZamGadgetSymbols::get().focusIn); }
void ZamGadget::focusOut() { callCallbacks(ZamGadgetSymbols::get().focusOut); }
void ZamGadget::enterGadget() { callCallbacks(ZamGadgetSymbols::get().enterGadget); }
void ZamGadget::leaveGadget() { callCallbacks(ZamGadgetSymbols::get().leaveGadget); }

// Null without a holder, or when the holder's container is not a ZamContainer; the three methods
// below pass that null on.
ZamContainer* ZamGadget::getContainer() const {
  ZamGraphicHolder* holder = getHolder();
  return holder ? dynamic_cast<ZamContainer*>(holder->getContainer()) : nullptr;
}

const ZamTransformer* ZamGadget::getTransformer() const {
  ZamContainer* container = getContainer();
  return container ? container->getTransformer() : nullptr;
}

ZamView* ZamGadget::getView() const { return getContainer(); }

ZamPort* ZamGadget::getPort() const { return getContainer(); }

void ZamGadget::valueChanged() { callCallbacks(ZamGraphicSymbols::get().genericCallback); }

ZamGadgetInteractor* ZamGadget::heldInteractor(ZamGadget* gadget) {
  ZamGraphicHolder* holder = gadget->getHolder();
  return holder ? dynamic_cast<ZamGadgetInteractor*>(holder->getHGadgetInteractor(gadget)) : nullptr;
}

// Without an interactor the gadget is told directly, so activating it still has an effect.
void ZamGadget::activate(ZamGadget* gadget) {
  if (ZamGadgetInteractor* interactor = heldInteractor(gadget))
    interactor->action(gadget);
  else
    gadget->valueChanged();
}

bool ZamGadget::sameDisplayOrigin() const {
  const ZamPalette* own = getPalette();
  const ZamPalette* standard = getDisplay()->getDefaultPalette();
  // Only the two colours are compared, so a palette that differs just in its font still counts as
  // the same.
  return own == standard ||
         (own != nullptr && own->background() == standard->background() && own->foreground() == standard->foreground());
}

/*
 * Keeps a panel's references to its objects (focus, grab, press, entry) valid while objects come,
 * go or are exchanged, and keeps the layout in step with the size of the view. Detaching an object
 * and the usual replacement both clear those references through forget before the base class does
 * its part. Reading a panel first makes sure that guides exist and then mirrors the result for
 * right-to-left use. A later change of size becomes two scale factors, from which each attached
 * object gets a new box.
 */
#include "zamvistra/gadgets/ZamGadgetContainer.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/display/values/ZamClassInfo.h"
#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/gadgets/ZamApplication.h"
#include "zamvistra/gadgets/ZamGadget.h"
#include "zamvistra/gadgets/ZamGadgetModule.h"
#include "zamvistra/gadgets/ZamToolTip.h"
#include "zamvistra/gadgets/internal/ZamGadgetContainerInputFile.h"
#include "zamvistra/gadgets/internal/ZamGadgetContainerOutputFile.h"
#include "zamvistra/gadgets/internal/ZamViewRectangle.h"
#include "zamvistra/graphics/ZamGraphic.h"
#include "zamvistra/graphics/ZamGraphicClassInfo.h"
#include "zamvistra/graphics/ZamGuideAttachment.h"
#include "zamvistra/graphics/ZamGuideHandler.h"
#include "zamvistra/graphics/ZamHolderLink.h"
#include "zamvistra/graphics/panelfiles/ZamObjectElement.h"

#include <utility>

ZamGadgetContainer::ZamGadgetContainer(ZamDisplay* display, const char* name, const char* title, const ZamRect& rect,
                                       std::uint32_t styleFlags, bool visible, plat::WindowHandle parentWindow,
                                       bool defaultAccelerators)
    : ZamContainer(display, name, title, rect, styleFlags, visible, parentWindow, defaultAccelerators) {
  init();
}

ZamGadgetContainer::ZamGadgetContainer(ZamAbstractView* parent, const ZamRect& rect, bool visible,
                                       bool defaultAccelerators)
    : ZamContainer(parent, rect, visible, defaultAccelerators) {
  init();
}

void ZamGadgetContainer::init() {
  ZamGadgetModuleInit();
  // This runs inside the constructor, so the virtual call reaches this class's version even while
  // a subclass is being built.
  getClassInfo();
}

// The shared flag falls first, so code that checks it through lifeToken already reads false while
// the rest of the destructor runs.
ZamGadgetContainer::~ZamGadgetContainer() {
  *alive_ = false;
  ZamToolTip::forgetView(this);
  // The objects go with the container's own destructor; no focus or entry
  // hook runs from here on.
  focusAllowed_ = false;
}

// The test goes by class name in the class records, so subclasses of the menu bar count too. No
// object, or an object without a record, gives false.
bool ZamGadgetContainer::isMenuBar(const ZamGraphic* object) {
  ZamClassInfo* record = object ? const_cast<ZamGraphic*>(object)->getClassInfo() : nullptr;
  return record != nullptr && ZamClassInfo::isSubtypeOf(record, "ZamMenuBar");
}

bool ZamGadgetContainer::isEligible(const ZamGraphic* object) const {
  return object != nullptr && object->isSensitive() && isVisible(object) && !object->isInactive();
}

bool ZamGadgetContainer::isFocusEligible(const ZamGraphic* object) const {
  // isEligible has already refused a null object, so the tests after it may use the pointer. A
  // plain graphic qualifies only through an interactor.
  return isEligible(object) && object->isFocusable() &&
         (dynamic_cast<const ZamGadget*>(object) != nullptr || interactorOf(object) != nullptr) && !isMenuBar(object);
}

// Pointers are only compared here, and no focus or leave hook runs. A new field that points to an
// object must join this list, or it would outlive the object it names.
void ZamGadgetContainer::forget(const ZamGraphic* object) {
  for (ZamGraphic** field : {&enteredGadget_, &focus_, &restoreFocus_, &requestedFocus_, &pressedGadget_,
                             &keyDownFocus_, &currentGadget_, &grab_})
    if (*field == object) *field = nullptr;
}

void ZamGadgetContainer::detachObject(ZamGraphic* object) {
  forget(object);
  if (ZamToolTip::getGadget() == object) ZamToolTip::hide(this, object);
  ZamContainer::detachObject(object);
}

void ZamGadgetContainer::replace(ZamGraphic* old, ZamGraphic* replacement, bool redraw) {
  if (!holds(old) || replacement == nullptr || replacement == old) return;
  const ZamHolderLink* link = replacement->getHolderLink();
  // A replacement whose holder link is already taken goes straight to the base class, with none of
  // the attachment work below.
  if (link != nullptr && !link->isFree()) return ZamContainer::replace(old, replacement, redraw);
  // The attachments are copied while the old object is still held, before the base class exchanges
  // the two.
  for (int side : {1, 2, 4, 8, 32, 64})
    ZamGraphicHolder::attachNamed(replacement, side, ZamGraphicHolder::getAttachmentType(old, side),
                                  ZamGraphicHolder::getAttachmentDelta(old, side));
  // Only the object pointer of the guide's entry changes, so the replacement inherits the entry as
  // it stands.
  for (std::uint32_t direction : {ZamGuideHandler::kHorizontal, ZamGuideHandler::kVertical})
    if (ZamGuideAttachment* attachment = getHolder()->getAttachment(old, direction))
      attachment->findObject(old)->object = replacement;
  // The caller usually deletes the old object next: nothing may point at it.
  if (ZamToolTip::getGadget() == old) ZamToolTip::hide(this, old);
  forget(old);
  ZamContainer::replace(old, replacement, redraw);
}

void ZamGadgetContainer::objectAdded(ZamGraphic* object) {
  if (applyResourcesOnAdd_ && dynamic_cast<ZamSimpleGraphic*>(object) != nullptr) {
    ZamClassInfo* record = object->getClassInfo();
    // Off while the resources are applied: an object added to this container during that call
    // comes back through here and skips this step.
    applyResourcesOnAdd_ = false;
    object->applyResources(getDisplay(), record ? record->getName() : nullptr, nullptr, "ZamGadgetContainer", nullptr);
    applyResourcesOnAdd_ = true;
  }
  // A panel inside the panel is there at once, for the focus to reach it.
  if (auto* rectangle = dynamic_cast<ZamViewRectangle*>(object)) rectangle->ensureView(this, getTransformer());
}

void ZamGadgetContainer::gadgetDeleted(ZamGraphic* object) {
  // The object is being destroyed, so its address is compared and nothing in it is read.
  if (currentGadget_ == object) currentGadget_ = nullptr;
}

void ZamGadgetContainer::setCurrentGadget(ZamGraphic* object) {
  if (object == currentGadget_) return;
  setCurrent();
  currentGadget_ = object;
}

std::unique_ptr<ZamContainerInputFile> ZamGadgetContainer::createInputFile(std::istream& in) {
  return std::make_unique<ZamGadgetContainerInputFile>(this, in);
}

std::unique_ptr<ZamContainerOutputFile> ZamGadgetContainer::createOutputFile(std::ostream& out) {
  return std::make_unique<ZamGadgetContainerOutputFile>(out, this);
}

bool ZamGadgetContainer::read(std::istream& in) {
  bool read = ZamContainer::read(in);
  ZamGraphicHolder* holder = getHolder();
  // If either direction lacks guides, both are reset to the present view size. This comes before
  // mirroring, which reverses the guides of the width.
  if (holder->getGuideHandler(32) == nullptr || holder->getGuideHandler(64) == nullptr)
    holder->resetGuides(std::int32_t(lastWidth()), std::int32_t(lastHeight()));
  if (ZamGetRightToLeft()) mirror();
  return read;
}

// Every object to the mirrored place, left and right attachments
// exchanged, the guides of the width reversed (those of the height stay),
// and the whole layout applied again.
void ZamGadgetContainer::mirror() {
  std::int32_t width = std::int32_t(lastWidth());
  for (ZamGraphic* object : getObjects()) {
    ZamRect box;
    object->boundingBox(box, nullptr);
    // The distance from the left edge becomes the distance from the right: in a view 400 wide, a
    // box at x 10 with width 80 moves to 400 - 80 - 10 = 310.
    object->move(width - std::int32_t(box.width) - box.x, box.y);
    // The left side is saved first, because the next call overwrites it with the values of the
    // right side.
    int leftType = ZamGraphicHolder::getAttachmentType(object, 1);
    std::int32_t leftDelta = ZamGraphicHolder::getAttachmentDelta(object, 1);
    ZamGraphicHolder::attachNamed(object, 1, ZamGraphicHolder::getAttachmentType(object, 2),
                                  ZamGraphicHolder::getAttachmentDelta(object, 2));
    ZamGraphicHolder::attachNamed(object, 2, leftType, leftDelta);
  }
  const std::int32_t height = std::int32_t(lastHeight());
  ZamGraphicHolder* holder = getHolder();
  if (ZamGuideHandler* guides = holder->getGuideHandler(ZamGuideHandler::kHorizontal)) guides->reverse();
  holder->resize(ZamRect{0, 0, std::uint32_t(width), std::uint32_t(height)}, width, height);
}

void ZamGadgetContainer::viewResized(const ZamRect& rect) {
  // Taken before the base class handles the new rectangle, since the ratios below need the former
  // size.
  std::uint32_t oldWidth = lastWidth(), oldHeight = lastHeight();
  ZamContainer::viewResized(rect);
  // A former size of 0 gives no ratio and would divide by zero, so such a change moves nothing.
  if ((rect.width == oldWidth && rect.height == oldHeight) || oldWidth == 0 || oldHeight == 0) return;
  // Going from 200 by 100 to 300 by 50 gives the factors 1.5 and 0.5.
  resizeObjects(float(rect.width) / float(oldWidth), float(rect.height) / float(oldHeight), true);
}

void ZamGadgetContainer::resizeObjects(float sx, float sy, bool redraw) {
  if (redraw) initReDraws();
  for (ZamGraphic* object : getObjects()) {
    ZamRect box;
    // An object for which the attachments yield no new box is left as it is, without a redraw.
    if (!ZamGraphicHolder::placeByAttachments(object, sx, sy, std::int32_t(lastWidth()), std::int32_t(lastHeight()),
                                              box))
      continue;
    if (redraw) {
      // The object and its focus frame are invalidated at the old place here and again at the new
      // one after reshape; without the first pass the old image would stay on the screen.
      invalidateObject(object);
      addFocusFrameIfFocus(object);
    }
    object->reshape(box);
    if (redraw) {
      invalidateObject(object);
      addFocusFrameIfFocus(object);
    }
  }
  // Ends what initReDraws began, so all the invalidated areas are drawn together. With redraw
  // false the objects only change their boxes.
  if (redraw) reDrawView();
}

void ZamGadgetContainer::addFocusFrameIfFocus(ZamGraphic* object) {
  if (object != focus_) return;
  ZamRegion region;
  object->computeHighlightRegion(region, getTransformer());
  // The highlight may consist of several rectangles, and each is added to the pending redraw.
  for (int i = 0; i < region.count(); ++i) invalidateRegion(region.member(i));
}

void ZamGadgetContainer::drawFocus(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) {
  if (focus_ != nullptr) focus_->drawHighlight(port, getDisplay()->getDefaultPalette(), transformer, clip);
}

// Goes through the virtual lookup, so a subclass that widens findMnemonicObject changes this
// answer too.
int ZamGadgetContainer::mnemonicTest(std::uint16_t key) { return findMnemonicObject(key) != nullptr ? 1 : 0; }

ZamGraphic* ZamGadgetContainer::findMnemonicObject(std::uint16_t key) {
  // A made-up key press used only for matching; it is not dispatched to any object.
  ZamEvent event;
  event.type = ZamKeyDown;
  event.detail = key;
  // A bar's titles answer their mnemonics with Alt held.
  event.modifiers = ZamAltMask;
  for (ZamGraphic* object : getObjects())
    if (isMenuBar(object) && object->matchMnemonic(event)) return object;
  return nullptr;
}

ZamApplication* ZamGadgetContainer::getApplication() { return ZamGetApplication(this); }

void ZamGadgetContainer::setApplication(ZamApplication* application) {
  ZamApplication* current = getApplication();
  if (current == application) return;
  // The panel leaves its old application before it joins the new one. With no new application it
  // simply leaves, and naming the present one again does nothing.
  if (current != nullptr) current->removePanel(this, false);
  if (application != nullptr) application->addPanel(this);
}

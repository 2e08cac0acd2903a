/*
 * A dialog window that can be waited on and answers with applied or canceled. The answer lives in
 * canceled_: show presets it to true, apply clears it, cancel sets it, and get returns its
 * opposite once wait is over. Gadgets reach apply and cancel through callbacks registered by name,
 * and closing the window counts as cancel. The dialog also keeps a default button that the Return
 * key presses and that follows the focus from button to button.
 */
#include "zamvistra/gadgets/dialogs/ZamDialog.h"

#include "platform/WindowSystem.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/drawing/ZamRegion.h"
#include "zamvistra/display/values/ZamClassInfo.h"
#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/display/views/ZamModalScript.h"
#include "zamvistra/gadgets/ZamButton.h"
#include "zamvistra/gadgets/ZamGadget.h"
#include "zamvistra/gadgets/looks/ZamWindowsButtonLFHandler.h"
#include "zamvistra/graphics/ZamGraphicHolder.h"

namespace {

constexpr std::uint16_t kControlDown = 0x200;
// How far the default button's frame reaches outside the button.
constexpr std::int32_t kFrameReach = 3;

// Return with Control held is left to the normal input handling.
bool isPlainReturn(const ZamEvent& event) {
  return event.detail == ZamDialog::kReturnKey && !(event.modifiers & kControlDown);
}

}  // namespace

ZamDialog::ZamDialog(ZamDisplay* display, const char* name, const char* title, const ZamRect& rect,
                     std::uint32_t windowFlags, plat::WindowHandle parentWindow)
    : ZamGadgetContainer(display, name, title, rect, windowFlags, false, parentWindow) {
  // Gadgets in the dialog name these callbacks; the static functions then find the dialog again
  // through the gadget's holder.
  getHolder()->registerCallback("apply", applyCallback);
  getHolder()->registerCallback("cancel", cancelCallback);
  addCloseCallback(windowClosed, this);
}

ZamDialog::~ZamDialog() {
  // The container's destructor detaches every object; nothing may point
  // at them afterwards.
  defaultButton_ = nullptr;
  keyPressed_ = nullptr;
}

ZamClassInfo* ZamDialog::getClassInfo() {
  static ZamClassInfo* record = new ZamClassInfo("ZamDialog", ZamGadgetContainer::getClassInfo());
  return record;
}

// Null when the gadget is null, has no holder or sits in a container that is not a dialog, so
// callers must test the result.
ZamDialog* ZamDialog::of(ZamGraphic* gadget) {
  ZamGraphicHolder* holder = gadget ? gadget->getHolder() : nullptr;
  return holder ? dynamic_cast<ZamDialog*>(holder->getContainer()) : nullptr;
}

void ZamDialog::applyCallback(ZamGraphic* gadget, ZamWord) {
  if (ZamDialog* dialog = of(gadget)) dialog->apply();
}

void ZamDialog::cancelCallback(ZamGraphic* gadget, ZamWord) {
  if (ZamDialog* dialog = of(gadget)) dialog->cancel();
}

int ZamDialog::windowClosed(ZamView*, void* argument) {
  static_cast<ZamDialog*>(argument)->cancel();
  return 1;
}

void ZamDialog::show() {
  plat::Box frame = plat::windowSystem().windowRect(getSystemView());
  std::int64_t dx = std::int64_t(frame.right) - getDisplay()->getScreenWidth();
  std::int64_t dy = std::int64_t(frame.bottom) - getDisplay()->getScreenHeight();
  // Only an overhang to the right or below moves the window: a right edge at 1300 on a screen of
  // 1280 shifts it left by 20.
  if (dx < 0) dx = 0;
  if (dy < 0) dy = 0;
  if (dx != 0 || dy != 0) move(std::int32_t(frame.left - dx), std::int32_t(frame.top - dy));
  if (!isViewable()) ZamGadgetContainer::show();
  raise();
  // Until apply is called the dialog counts as canceled, so any other way of closing it gives a
  // negative answer.
  canceled_ = true;
}

void ZamDialog::hide() { ZamGadgetContainer::hide(); }

void ZamDialog::apply() {
  // The answer is stored before the window is hidden, so code that reacts to the hiding already
  // finds it.
  canceled_ = false;
  hide();
}

void ZamDialog::cancel() {
  canceled_ = true;
  hide();
}

void ZamDialog::wait(int a, int) {
  // When a script supplies the answers, the modal wait is skipped altogether.
  if (ZamModalScript::isOn()) {
    waitScripted();
    return;
  }
  showModal(a != 0);
}

void ZamDialog::waitScripted() {
  show();
  ZamModalScript::Answer answer;
  // With no answer to take, the dialog is canceled, so a scripted run does not stay waiting on it.
  if (!ZamModalScript::take(this, "dialog", {ZamModalScript::kApply, ZamModalScript::kCancel}, answer)) {
    cancel();
    return;
  }
  // The answer is already in canceled_, and applying or canceling again could overwrite it.
  if (!isViewable()) return;  // the inspection answered it itself
  if (answer.kind == ZamModalScript::kApply)
    apply();
  else
    cancel();
}

bool ZamDialog::get(int a, int b) {
  wait(a, b);
  return !canceled_;
}

// A Return key that worked the default button stops here and does not also reach the gadget with
// the focus.
void ZamDialog::handleInput(ZamEvent& event) {
  if (event.type == ZamKeyUp && handleKeyUp(event)) return;
  if (event.type == ZamKeyDown && handleKeyDown(event)) return;
  ZamGadgetContainer::handleInput(event);
}

bool ZamDialog::handleKeyDown(ZamEvent& event) {
  if (!isPlainReturn(event) || defaultButton_ == nullptr || !isViewable()) return false;
  defaultButton_->invert(1);
  // Remembers which button the key went down on; handleKeyUp acts only if that is still the
  // default button.
  keyPressed_ = defaultButton_;
  reDrawObject(defaultButton_);
  return true;
}

bool ZamDialog::handleKeyUp(ZamEvent& event) {
  if (!isPlainReturn(event) || defaultButton_ == nullptr || keyPressed_ != defaultButton_) return false;
  // The local copy and the cleared keyPressed_ matter because activate runs the button's
  // callbacks, which may change the default button or close the dialog. No member is used after
  // that call.
  ZamButton* button = defaultButton_;
  button->invert(1);
  reDrawObject(button);
  keyPressed_ = nullptr;
  button->activate();
  return true;
}

ZamRect ZamDialog::defaultFrameArea() const {
  if (defaultButton_ == nullptr) return ZamRect{0, 0, 0, 0};
  ZamRect box = defaultButton_->getRect();
  // The frame lies outside the button, so repainting has to cover more than its box: a button at
  // (10,10) of 80 by 24 gives (7,7) and 86 by 30.
  return ZamRect{box.x - kFrameReach, box.y - kFrameReach, box.width + 2 * kFrameReach, box.height + 2 * kFrameReach};
}

void ZamDialog::setDefaultButton(ZamButton* button, bool redraw) {
  if (button == defaultButton_) return;
  ZamRegion area;
  // The old frame's area is taken before the switch and the new one after it, so a single repaint
  // erases the one and draws the other.
  if (redraw && defaultButton_ != nullptr) area.add(defaultFrameArea());
  defaultButton_ = button;
  if (redraw && defaultButton_ != nullptr) area.add(defaultFrameArea());
  if (redraw && area.count() > 0) reDraw(&area);
}

void ZamDialog::buttonFocused(ZamGraphic* gadget, ZamWord) {
  ZamDialog* dialog = of(gadget);
  auto* button = dynamic_cast<ZamButton*>(gadget);
  // Focus only moves an existing default. A dialog that never set one does not gain one this way.
  if (dialog != nullptr && button != nullptr && dialog->defaultButton_ != nullptr && dialog->defaultButton_ != button)
    dialog->setDefaultButton(button, true);
}

void ZamDialog::objectAdded(ZamGraphic* object) {
  ZamGadgetContainer::objectAdded(object);
  // Each button added to the dialog reports its focus, which is how the default follows it.
  if (dynamic_cast<ZamButton*>(object) != nullptr) object->addCallback(ZamGadgetSymbols::get().focusIn, buttonFocused);
}

void ZamDialog::detachObject(ZamGraphic* object) {
  // Both pointers are dropped before the object leaves, so a key release or repaint cannot reach a
  // removed button.
  if (object == defaultButton_) defaultButton_ = nullptr;
  if (object == keyPressed_) keyPressed_ = nullptr;
  ZamGadgetContainer::detachObject(object);
}

void ZamDialog::reDraw(const ZamRegion* region) {
  // The contents come first, so that the default button's outline is drawn on top of them.
  ZamGadgetContainer::reDraw(region);
  if (defaultButton_ == nullptr || !isViewable() || !isVisible(defaultButton_)) return;
  auto* handler = dynamic_cast<ZamWindowsButtonLFHandler*>(getDisplay()->getLookFeelHandler(ZamButton::classInfo()));
  // Only a Windows style button handler can draw the outline; under other looks the default button
  // works without one.
  if (handler != nullptr) handler->drawOutline(defaultButton_, this, getTransformer(), region);
}

void ZamDialog::viewResized(const ZamRect& rect) {
  ZamRegion area;
  // Resizing may move or scale the button, so the frame's area is collected both before and after
  // it and the old outline is repainted too.
  if (defaultButton_ != nullptr) area.add(defaultFrameArea());
  ZamGadgetContainer::viewResized(rect);
  if (defaultButton_ != nullptr) area.add(defaultFrameArea());
  if (area.count() > 0) reDraw(&area);
}

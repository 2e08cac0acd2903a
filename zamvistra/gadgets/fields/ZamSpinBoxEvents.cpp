// The spin box's drawing and events: keys and the pointer go to the part
// that is the target (an arrow or a field); up and down keys flash and
// press the arrows; Tab moves between the spinnable fields.
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/drawing/ZamClipGuard.h"
#include "zamvistra/display/drawing/ZamRegion.h"
#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/gadgets/fields/ZamSpinBox.h"
#include "zamvistra/gadgets/fields/ZamTextField.h"
#include "zamvistra/gadgets/internal/ZamArrowButton.h"
#include "zamvistra/gadgets/looks/ZamWindowsSpinBoxLFHandler.h"
#include "zamvistra/graphics/ZamGraphicHolder.h"

namespace {

// Both far edges count as inside: a rectangle at x 10 with width 5 holds 10 to 15. Rectangles that
// touch therefore share an edge, and the order of the tests in press and motion decides which one
// gets the point.
bool holds(const ZamRect& rect, std::int32_t x, std::int32_t y) {
  return x >= rect.x && x <= rect.x + std::int32_t(rect.width) && y >= rect.y &&
         y <= rect.y + std::int32_t(rect.height);
}

// Inverting twice brings the button back to its normal look, so the number of passes must stay
// even. The button is redrawn after each pass so that both states show.
void flash(ZamArrowButton* button) {
  for (int i = 0; i < 2; ++i) {
    button->invert(0);
    button->reDraw();
  }
}

}  // namespace

void ZamSpinBox::draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) {
  checkLook();
  ZamWindowsSpinBoxLFHandler* look = handler();
  ZamRect box;
  boundingBox(box, transformer);
  if (look != nullptr) {
    ZamRect down, up, area;
    look->computeRects(this, box, down, up, area);
    // The row is clipped to the field area (and to the given clip).
    ZamRegion fields;
    // The given clip is copied before it is cut down to the field area, since the arrows and the
    // decoration below still need it whole.
    if (clip != nullptr) {
      fields = *clip;
      fields.intersection(area);
    } else {
      fields.add(area);
    }
    for (Member& member : row_) member.graphic->draw(port, transformer, &fields);
  }
  decrementButton_->draw(port, transformer, clip);
  incrementButton_->draw(port, transformer, clip);
  if (look != nullptr) look->drawDecoration(this, port, box, clip);
}

void ZamSpinBox::applyTransform(const ZamTransformer& transformer) {
  ZamGadget::applyTransform(transformer);
  // The parts are placed afresh from the box's new rectangle instead of being transformed one by
  // one, so the base class must have moved the box first.
  layout();
}

void ZamSpinBox::lookChanged() {
  ZamGadget::lookChanged();
  ZamDisplay* display = getDisplay();
  for (ZamArrowButton* button : {decrementButton_, incrementButton_}) {
    button->setBackground(display->getDefaultBackground());
    button->setForeground(display->getDefaultForeground());
  }
  layout();
}

bool ZamSpinBox::spinnableAndSensitive(const ZamGraphic* graphic) const {
  return recordOf(graphic) != nullptr && graphic->isSensitive();
}

ZamGraphic* ZamSpinBox::fieldAt(std::int32_t x, std::int32_t y) const {
  for (const Member& member : row_) {
    ZamRect box;
    member.graphic->boundingBox(box, nullptr);
    if (holds(box, x, y) && spinnableAndSensitive(member.graphic)) return member.graphic;
  }
  return nullptr;
}

bool ZamSpinBox::passOn(ZamEvent& event) { return target_ != nullptr && target_->handleEvent(event); }

void ZamSpinBox::changeTarget(ZamGraphic* graphic) {
  // keyDown calls this before it handles a key, so without this test the field would get another
  // focus event and the box a redraw each time.
  if (graphic == target_) return;
  // An arrow becomes the target without touching currentField_, so its press steps the field that
  // was current.
  if (recordOf(graphic) == nullptr) {
    target_ = graphic;
    return;
  }
  ZamRegion changed;
  bool focusable = isFocusable();
  if (currentField_ != nullptr) {
    if (focusable && currentField_ != graphic) {
      ZamEvent out;
      out.type = ZamFocusOut;
      currentField_->handleEvent(out);
    }
    currentField_->computeHighlightRegion(changed, nullptr);
  }
  graphic->computeHighlightRegion(changed, nullptr);
  currentField_ = graphic;
  // updateArrows reads currentField_, so the new field must be stored first.
  updateArrows(true);
  target_ = graphic;
  if (focusable) {
    ZamEvent in;
    in.type = ZamFocusIn;
    graphic->handleEvent(in);
  }
  reDraw();
}

bool ZamSpinBox::handleEvent(ZamEvent& event) {
  switch (event.type) {
    case ZamKeyDown:
      return keyDown(event);
    case ZamKeyUp:
      return keyUp(event);
    case ZamButtonDown:
      return event.detail == ZamLeftButton ? press(event) : passOn(event);
    case ZamPointerMoved:
      return motion(event);
    case ZamFocusIn:
    case ZamFocusOut:
      return focusEvent(event);
    default:
      // Types not listed above go to the target wherever the pointer is, so the part chosen by a
      // press also gets the events that follow it.
      return passOn(event);
  }
}

bool ZamSpinBox::keyDown(ZamEvent& event) {
  if ((event.modifiers & (ZamLeftButtonMask | ZamMiddleButtonMask | 4)) != 0) return true;
  // After a click on an arrow the target is still that arrow; keys have to go back to the current
  // field.
  if (currentField_ != nullptr) changeTarget(currentField_);
  if (event.detail == ZamKeyTab) return tab((event.modifiers & ZamShiftMask) != 0);
  if (currentField_ == nullptr) return passOn(event);
  // Left and right step only a read-only field with horizontal arrows. In an editable field they
  // pass on to the field itself.
  bool horizontalOnLabel = arrowDirection_ == kHorizontal && !static_cast<ZamTextField*>(currentField_)->isEditable();
  ZamArrowButton* button = nullptr;
  if (event.detail == ZamKeyUpArrow || (horizontalOnLabel && event.detail == ZamKeyRightArrow))
    button = incrementButton_;
  else if (event.detail == ZamKeyDownArrow || (horizontalOnLabel && event.detail == ZamKeyLeftArrow))
    button = decrementButton_;
  if (button == nullptr || !button->isSensitive()) return passOn(event);
  flash(button);
  button->activate();
  return true;
}

bool ZamSpinBox::keyUp(ZamEvent& event) {
  if (currentField_ != nullptr) {
    bool horizontal = arrowDirection_ == kHorizontal;
    std::uint16_t key = event.detail;
    bool up = key == ZamKeyUpArrow || (horizontal && key == ZamKeyRightArrow);
    bool down = key == ZamKeyDownArrow || (horizontal && key == ZamKeyLeftArrow);
    // The release of a stepping key is consumed when its arrow can't step, so the target doesn't
    // see it.
    if ((up && !incrementButton_->isSensitive()) || (down && !decrementButton_->isSensitive())) return true;
  }
  return passOn(event);
}

bool ZamSpinBox::tab(bool backward) {
  if (row_.empty() || currentField_ == nullptr) return false;
  std::size_t at = 0;
  while (at < row_.size() && row_[at].graphic != currentField_) ++at;
  for (std::size_t step = 1; step < row_.size(); ++step) {
    // Going backward past the first member wraps the unsigned index to a huge value, which the
    // bounds test catches: from 1 in a row of 3, step 1 gives 0 and step 2 ends the loop.
    std::size_t i = backward ? at - step : at + step;
    if (i >= row_.size()) break;
    if (spinnableAndSensitive(row_[i].graphic)) {
      changeTarget(row_[i].graphic);
      return true;
    }
  }
  // Tab doesn't wrap: false tells the caller that no field is left in that direction.
  return false;
}

bool ZamSpinBox::press(ZamEvent& event) {
  if (ZamWindowsSpinBoxLFHandler* look = handler()) {
    ZamRect box, down, up, area;
    boundingBox(box, getTransformer());
    look->computeRects(this, box, down, up, area);
    if (holds(down, event.x, event.y))
      changeTarget(decrementButton_);
    else if (holds(up, event.x, event.y))
      changeTarget(incrementButton_);
    else if (holds(area, event.x, event.y))
      if (ZamGraphic* field = fieldAt(event.x, event.y)) changeTarget(field);
  }
  // The target is chosen first, so the same press acts on the part just picked; a press on none of
  // them goes to the earlier target.
  return passOn(event);
}

bool ZamSpinBox::motion(ZamEvent& event) {
  ZamWindowsSpinBoxLFHandler* look = handler();
  if (look == nullptr) return false;
  ZamRect box, down, up, area;
  boundingBox(box, getTransformer());
  look->computeRects(this, box, down, up, area);
  if (holds(down, event.x, event.y)) return decrementButton_->handleEvent(event);
  if (holds(up, event.x, event.y)) return incrementButton_->handleEvent(event);
  if (!holds(area, event.x, event.y)) return false;
  ZamGraphic* field = fieldAt(event.x, event.y);
  return field != nullptr && field->handleEvent(event);
}

bool ZamSpinBox::focusEvent(ZamEvent& event) {
  if (row_.empty()) return false;
  ZamGraphic* first = nullptr;
  ZamGraphic* last = nullptr;
  for (Member& member : row_)
    if (spinnableAndSensitive(member.graphic)) {
      if (first == nullptr) first = member.graphic;
      last = member.graphic;
    }
  bool forward = event.type == ZamFocusIn && event.detail == ZamFocusForward;
  bool backward = event.type == ZamFocusIn && event.detail == ZamFocusBackward;
  if ((forward || currentField_ == nullptr) && first != nullptr) currentField_ = first;
  if (backward && last != nullptr) currentField_ = last;
  if (currentField_ != nullptr) {
    // Set directly, because changeTarget would send a focus-in of its own besides the event passed
    // on below.
    target_ = currentField_;
    updateArrows(true);
    return currentField_->handleEvent(event);
  }
  // Reached only when there is no current field and the row has no sensitive field to make one.
  return recordOf(target_) != nullptr && target_->handleEvent(event);
}

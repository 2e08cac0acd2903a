// The combo box's dialogue: its list opens from the arrow box (anywhere in
// a read-only box), Up and Down step through the labels, the rest is the
// text field's.
#include "zamvistra/menus/internal/ZamComboBox.h"

#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/display/views/ZamView.h"
#include "zamvistra/menus/internal/ZamComboDropDown.h"
#include "zamvistra/menus/looks/ZamWindowsComboBoxLFHandler.h"

bool ZamComboBox::handleEvent(ZamEvent& event) {
  bool arrows = event.detail == ZamKeyDownArrow || event.detail == ZamKeyUpArrow;
  switch (event.type) {
    case ZamKeyUp:
      // The step was already taken on the press, so the release is consumed here. With no labels,
      // both press and release go on to the text field.
      if (arrows && getCount() > 0) return true;
      if (event.detail == ZamKeyTab) return false;
      if (event.detail == ' ' && !isEditable()) {
        // The list opens only if Space also went down while this box had the focus: both focus
        // events clear spacePressed_, so a release left over from another gadget opens nothing.
        if (spacePressed_) open(event);
        spacePressed_ = false;
        return true;
      }
      break;
    case ZamKeyDown:
      if (event.detail == ' ' && !isEditable()) spacePressed_ = true;
      if (arrows && getCount() > 0) {
        step(event.detail == ZamKeyDownArrow);
        return true;
      }
      break;
    case ZamButtonDown:
      if (opensAt(event)) {
        open(event);
        return true;
      }
      break;
    case ZamPointerMoved:
      if (isEditable() && ZamAbstractMenu::rectHolds(arrowBox(), ZamPoint{event.x, event.y})) {
        if (ZamWindowsComboBoxLFHandler* look = handler()) look->setCursor(this, getView());
        return true;
      }
      break;
    case ZamButtonDragged:
      // A drag that leaves the text area is consumed, so the text field sees only drags inside it.
      if (!ZamAbstractMenu::rectHolds(textArea(getTransformer()), ZamPoint{event.x, event.y})) return true;
      break;
    case ZamFocusIn:
      spacePressed_ = false;
      setFocusFlag(true);
      ZamTextField::handleEvent(event);
      return true;
    case ZamFocusOut:
      spacePressed_ = false;
      ZamTextField::handleEvent(event);
      setFocusFlag(false);
      reDraw();
      return true;
    default:
      break;
  }
  return ZamTextField::handleEvent(event);
}

bool ZamComboBox::opensAt(const ZamEvent& event) const {
  if (dropDown_ == nullptr || dropDown_->isMapped()) return false;
  return !isEditable() || ZamAbstractMenu::rectHolds(arrowBox(), ZamPoint{event.x, event.y});
}

void ZamComboBox::open(const ZamEvent& event) {
  if (dropDown_ == nullptr || dropDown_->isMapped()) return;
  ZamWindowsComboBoxLFHandler* look = handler();
  ZamRect box;
  boundingBox(box, getTransformer());
  // The box is measured inside its view and the list is placed on the screen, so the view's origin
  // is added. With origin x 100, box x 5 and offset 2 the list starts at x 107, with its top at
  // the box's bottom.
  ZamPoint origin = ZamPopupMenu::screenOrigin(this);
  std::int32_t offset = look ? std::int32_t(look->dropDownOffset(this)) : 0;
  dropDown_->show(ZamPoint{origin.x + box.x + offset, origin.y + std::int32_t(box.bottom())}, true, getView());
  dropDown_->setOpeningTime(event.time);
  setPressed(true);
  ZamSetGadgetMenu(this, dropDown_);
}

void ZamComboBox::step(bool forward) {
  std::int32_t count = getCount();
  // An index outside the labels, such as -1, starts from an end: forward gives the first label,
  // backward the last. With 3 labels, forward from 2 gives 0 and backward from 0 gives 2. The
  // caller has checked that there is at least one label.
  std::int32_t at = textIndex();
  if (forward)
    at = at < 0 || at + 1 >= count ? 0 : at + 1;
  else
    at = at <= 0 || at >= count ? count - 1 : at - 1;
  showLabel(std::uint16_t(at));
  callCallbacks(ZamGraphicSymbols::get().genericCallback);
}

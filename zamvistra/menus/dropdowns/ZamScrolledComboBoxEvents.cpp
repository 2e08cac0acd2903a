// The scrolled combo box's dialogue: as the combo box's, with its list
// window in place of the drop-down menu.
#include "zamvistra/menus/dropdowns/ZamScrolledComboBox.h"

#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/menus/ZamAbstractMenu.h"
#include "zamvistra/menus/dropdowns/ZamComboList.h"

bool ZamScrolledComboBox::handleEvent(ZamEvent& event) {
  // Read before the event type is known, so it means something only in the two key cases.
  bool arrows = event.detail == ZamKeyDownArrow || event.detail == ZamKeyUpArrow;
  switch (event.type) {
    case ZamKeyUp:
      // Taken like the arrow's press below, so the text field sees neither half of the keystroke
      // while there are labels to step through.
      if (arrows && getCount() > 0) return true;
      if (event.detail == ZamKeyTab) return false;
      break;
    case ZamKeyDown:
      // In an editable box, or with the list already shown, Space goes on to the text field as an
      // ordinary key.
      if (event.detail == ' ' && !isEditable() && !shown_) {
        showList(true);
        return true;
      }
      if (arrows && getCount() > 0) {
        step(event.detail == ZamKeyDownArrow);
        return true;
      }
      return ZamTextField::handleEvent(event);
    case ZamButtonDown:
      if (isEditable() && ZamAbstractMenu::rectHolds(textArea(getTransformer()), ZamPoint{event.x, event.y}))
        return ZamTextField::handleEvent(event);
      if (!shown_) {
        list_->setHorizontalOffset(0, false);
        showList(true);
      }
      // A press while the list is shown is also taken, but changes nothing.
      return true;
    case ZamFocusIn:
    case ZamFocusOut:
      return ZamComboBox::handleEvent(event);
    default:
      break;
  }
  // A read-only box reports the remaining events as unhandled.
  return isEditable() && ZamTextField::handleEvent(event);
}

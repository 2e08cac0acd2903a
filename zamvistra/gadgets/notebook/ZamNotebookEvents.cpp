// The notebook's pointer and keys: presses on the tabs and the arrows, the
// arrow keys along the strip, the pages' mnemonics, Tab into the page.
#include "zamvistra/gadgets/notebook/ZamNotebook.h"

#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/display/views/ZamView.h"
#include "zamvistra/gadgets/ZamGadgetContainer.h"
#include "zamvistra/gadgets/internal/ZamArrowButton.h"
#include "zamvistra/gadgets/looks/ZamWindowsNotebookLFHandler.h"
#include "zamvistra/gadgets/notebook/ZamNotebookPage.h"

namespace {

// Turns button, key and focus events into page selection, arrow presses and moves of the keyboard
// focus. handleEvent sorts them by type: presses go to pressEvent, keys to keyEvent, and whatever
// is left to arrowEvent, which serves only the arrow held in grabbing_. A press on an arrow sets
// grabbing_, so the events that follow reach that arrow whatever their position, until the release
// clears it. Drawing and the highlight region are left to the look's handler and are skipped when
// there is none.
bool rectHolds(const ZamRect& r, std::int32_t x, std::int32_t y) {
  return x >= r.x && x < r.x + std::int32_t(r.width) && y >= r.y && y < r.y + std::int32_t(r.height);
}

}  // namespace

bool ZamNotebook::matchMnemonic(const ZamEvent& event) {
  for (const auto& page : pages_)
    if (page->matchMnemonic(event)) return true;
  return false;
}

void ZamNotebook::focusView(ZamNotebookPage* page) {
  // getView may create the view at this point. It can still return null, and then the focus stays
  // where it is.
  ZamView* view = page ? page->getView() : nullptr;
  if (view == nullptr) return;
  ZamEvent event;
  event.type = ZamFocusIn;
  view->setFocus(event);
}

std::uint16_t ZamNotebook::neighbour(std::uint16_t from, int step) const {
  int count = int(pages_.size());
  // Adding count before the remainder keeps the index from going negative: with 3 pages, from 0
  // and step -1, (0 - 1 + 3) % 3 gives 2. Insensitive pages are passed over, and coming round to
  // from ends the search. The caller must rule out an empty notebook, because count is the
  // divisor.
  for (int i = (int(from) + step + count) % count; i != from; i = (i + step + count) % count)
    if (pages_[std::size_t(i)]->isSensitive()) return std::uint16_t(i);
  return from;
}

bool ZamNotebook::arrowEvent(ZamEvent& event) {
  if (grabbing_ == nullptr) return false;
  bool used = grabbing_->handleEvent(event);
  // The arrow has to receive the release before it is let go, so grabbing_ is cleared only after
  // handleEvent.
  if (event.type == ZamButtonUp) grabbing_ = nullptr;
  reDraw();
  return used;
}

bool ZamNotebook::pressEvent(ZamEvent& event) {
  if (event.detail != ZamLeftButton) return false;
  // The arrows' boxes and sensitivity are brought up to date before the point is tested against
  // them.
  layoutArrows();
  const ZamTransformer* transformer = getTransformer();
  Layout areas = layout(transformer);
  for (ZamArrowButton* arrow : {back_.get(), forward_.get()}) {
    ZamRect box;
    arrow->boundingBox(box, transformer);
    if (!areas.arrows.width || !rectHolds(box, event.x, event.y) || !lastVisibleIndex(areas).arrowsNeeded) continue;
    // A press on an insensitive arrow ends here and does not fall through to a tab lying under it.
    if (!arrow->isSensitive()) return false;
    grabbing_ = arrow;
    return arrowEvent(event);
  }
  grabbing_ = nullptr;
  if (pages_.empty()) return true;
  std::uint16_t last = lastVisibleIndex(areas).last;
  for (std::uint16_t i = firstVisible_; i <= last && i < pages_.size(); ++i) {
    if (i == selected_ || !rectHolds(tabRectangle(i, areas.tabs), event.x, event.y)) continue;
    // The focus follows only when setSelected accepts the page; otherwise it stays where it was.
    if (setSelected(i, true)) focusView(pages_[i].get());
    break;
  }
  return true;
}

bool ZamNotebook::keyEvent(ZamEvent& event) {
  if (event.modifiers & ZamHeldButtonsMask) return true;
  grabbing_ = nullptr;
  if (event.type != ZamKeyDown) return false;
  // Tab goes into the page in front, at its first gadget whatever it had last; Shift+Tab is
  // the panel's, back to the gadget before the tabs, as Shift+Tab out of the page comes to them.
  if (event.detail == ZamKeyTab) {
    if (event.modifiers & (ZamControlMask | ZamShiftMask)) return false;
    ZamNotebookPage* page = getSelectedPage();
    if (auto* panel = dynamic_cast<ZamGadgetContainer*>(page != nullptr ? page->getView() : nullptr))
      panel->focusInto(true);
    else
      focusView(page);
    return true;
  }
  if (pages_.empty()) return false;
  bool side = tabsAtSide(), rtl = ZamGetRightToLeft();
  int step = 0;
  switch (event.detail) {
    case ZamKeyUpArrow:
    case ZamKeyDownArrow:
      if (!side) return true;
      step = event.detail == ZamKeyUpArrow ? -1 : 1;
      break;
    case ZamKeyLeftArrow:
    case ZamKeyRightArrow:
      if (side) return true;
      // Right to left the strip runs the other way, so the Left arrow steps forward: true != true
      // is false, which gives 1.
      step = (event.detail == ZamKeyLeftArrow) != rtl ? -1 : 1;
      break;
    default:
      for (std::uint16_t i = 0; i < pages_.size(); ++i)
        if (pages_[i]->matchMnemonic(event)) {
          setSelected(i, true);
          focusView(pages_[i].get());
          return true;
        }
      return false;
  }
  // neighbour gives back selected_ when no other page is sensitive, and the empty notebook was
  // turned away above.
  setSelected(neighbour(selected_, step), true);
  return true;
}

bool ZamNotebook::handleEvent(ZamEvent& event) {
  switch (event.type) {
    case ZamButtonDown:
      return pressEvent(event);
    case ZamKeyDown:
    case ZamKeyUp:
      return keyEvent(event);
    case ZamFocusIn:
    case ZamFocusOut:
      setFocusFlag(event.type == ZamFocusIn);
      reDraw();
      return true;
    default:
      return arrowEvent(event);
  }
}

void ZamNotebook::draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) {
  checkLook();
  if (ZamWindowsNotebookLFHandler* handler = ZamWindowsNotebookLFHandler::of(this))
    handler->draw(this, port, transformer, clip);
}

void ZamNotebook::computeHighlightRegion(ZamRegion& region, const ZamTransformer* transformer) {
  if (ZamWindowsNotebookLFHandler* handler = ZamWindowsNotebookLFHandler::of(this))
    handler->computeHighlightRegion(this, region, transformer);
}

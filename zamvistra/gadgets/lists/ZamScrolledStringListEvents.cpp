// The scrolled list's events, colours, drawing and holder: a press decides
// whether the list or one of the bars gets the following drag and release.
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/drawing/ZamRegion.h"
#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/gadgets/ZamScrollBar.h"
#include "zamvistra/gadgets/internal/ZamScrolledStringListInteractor.h"
#include "zamvistra/gadgets/lists/ZamScrolledStringList.h"
#include "zamvistra/gadgets/looks/ZamWindowsScrolledStringListLFHandler.h"
#include "zamvistra/graphics/ZamGraphicHolder.h"

namespace {

// One pointer for all scrolled lists, set at the start of handleEvent. The destructor clears it,
// so handlingList doesn't return a deleted list.
ZamScrolledStringList* lastHandled = nullptr;

bool insideBox(const ZamRect& box, std::int32_t x, std::int32_t y) {
  // The right and bottom edges are outside: a box at x 10, 16 wide, takes 10 to 25.
  return !box.isEmpty() && x >= box.x && x < box.right() && y >= box.y && y < box.bottom();
}

ZamRect scrollBarBox(const ZamScrollBar* bar, const ZamTransformer* transformer) {
  // Without a bar the box stays as constructed. handleEvent counts on insideBox refusing it, since
  // it uses the bar after a hit without testing for null.
  ZamRect box;
  if (bar != nullptr) bar->boundingBox(box, transformer);
  return box;
}

}  // namespace

ZamScrolledStringList::~ZamScrolledStringList() {
  if (lastHandled == this) lastHandled = nullptr;
}

ZamScrolledStringList* ZamScrolledStringList::handlingList() { return lastHandled; }

// Passes on what follows a press on a bar. The bar may have been removed since the press, hence
// the null test. After a release the hook of the holder's interactor is called if it is of the
// scrolled kind, otherwise the list's own; the result is still the bar's answer.
bool ZamScrolledStringList::routeToBar(ZamScrollBar* bar, ZamEvent& event) {
  if (bar == nullptr) return false;
  bool used = bar->handleEvent(event);
  if (event.type != ZamButtonUp) return used;
  std::uint32_t direction = bar->getOrientation();
  if (auto* interactor = dynamic_cast<ZamScrolledStringListInteractor*>(ZamStringListInteractor::of(this)))
    interactor->scrollBarReleased(bar, direction);
  else
    scrollBarReleased(bar, direction);
  return used;
}

// Keys, focus changes and the wheel go to the list whatever was pressed last. A button press picks
// the receiver by position and notes it in grab_; drags, releases and repeated clicks follow that
// note and not the pointer, so a thumb can be dragged beyond its bar.
bool ZamScrolledStringList::handleEvent(ZamEvent& event) {
  lastHandled = this;
  const ZamTransformer* transformer = getTransformer();
  switch (event.type) {
    case ZamKeyUp:
    case ZamKeyDown:
    case ZamFocusIn:
    case ZamFocusOut:
    case ZamWheelTurned:
      return ZamStringList::handleEvent(event);
    case ZamButtonDown:
      grab_ = 0;
      // The boxes go through the list's transformer to be comparable with the event's position.
      // The vertical bar is tested first and would win an overlap.
      if (insideBox(scrollBarBox(verticalBar_.get(), transformer), event.x, event.y)) {
        grab_ = kGrabVertical;
        return verticalBar_->handleEvent(event);
      }
      if (insideBox(scrollBarBox(horizontalBar_.get(), transformer), event.x, event.y)) {
        grab_ = kGrabHorizontal;
        return horizontalBar_->handleEvent(event);
      }
      grab_ = kGrabList;
      return ZamStringList::handleEvent(event);
    case ZamButtonUp:
      // Runs for each release, before the grab is looked at, so automatic scrolling ends whichever
      // part gets the event.
      stopAutoScroll();
      [[fallthrough]];
    case ZamButtonDragged:
    case ZamDoubleClick:
    case ZamMultiClick:
      // The release doesn't clear grab_, so a double click after it reaches the part pressed last.
      // With no grab the event is reported as unused.
      if (grab_ & kGrabList) return ZamStringList::handleEvent(event);
      if (grab_ == kGrabVertical) return routeToBar(verticalBar_.get(), event);
      if (grab_ == kGrabHorizontal) return routeToBar(horizontalBar_.get(), event);
      return false;
    default:
      return false;
  }
}

// Reaches the bars made before the list had a holder; later ones get it in makeBar.
void ZamScrolledStringList::setHolder(ZamGraphicHolder* holder) {
  ZamStringList::setHolder(holder);
  forEachBar([holder](ZamScrollBar* bar) { bar->setHolder(holder); });
}

void ZamScrolledStringList::draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) {
  ZamStringList::draw(port, transformer, clip);
  for (ZamScrollBar* bar : {verticalBar_.get(), horizontalBar_.get()}) {
    if (bar == nullptr) continue;
    // The box is transformed like the drawing, so that it can be compared with the clip region; a
    // bar wholly outside is skipped.
    ZamRect box = scrollBarBox(bar, transformer);
    if (clip == nullptr || clip->intersects(box)) bar->draw(port, transformer, clip);
  }
}

template <typename Apply>
void ZamScrolledStringList::forEachBar(Apply apply) {
  for (ZamScrollBar* bar : {verticalBar_.get(), horizontalBar_.get()})
    if (bar != nullptr) apply(bar);
}

// Used for colours and palette only. If the look says the bars don't follow the list, or there is
// no fitting handler, they keep their own; attribute and mode go to both bars regardless.
template <typename Apply>
void ZamScrolledStringList::forEachFollowingBar(Apply apply) {
  ZamWindowsScrolledStringListLFHandler* look = scrolledHandler();
  if (look != nullptr && look->barsFollowListColors()) forEachBar(apply);
}

void ZamScrolledStringList::setBackground(ZamColor* color) {
  ZamStringList::setBackground(color);
  forEachFollowingBar([color](ZamScrollBar* bar) { bar->setBackground(color); });
}

void ZamScrolledStringList::setForeground(ZamColor* color) {
  ZamStringList::setForeground(color);
  forEachFollowingBar([color](ZamScrollBar* bar) { bar->setForeground(color); });
}

void ZamScrolledStringList::setPalette(ZamPalette* palette) {
  ZamStringList::setPalette(palette);
  forEachFollowingBar([palette](ZamScrollBar* bar) { bar->setPalette(palette); });
}

void ZamScrolledStringList::setAttribute(std::int32_t word) {
  ZamStringList::setAttribute(word);
  forEachBar([word](ZamScrollBar* bar) { bar->setAttribute(word); });
}

void ZamScrolledStringList::setMode(std::int32_t mode) {
  ZamStringList::setMode(mode);
  forEachBar([mode](ZamScrollBar* bar) { bar->setMode(mode); });
}

void ZamScrolledStringList::lookChanged() {
  ZamStringList::lookChanged();
  // Comes after the base has changed, since barRect asks the look handler for the places. The bars
  // then take the display's default colours, not the list's.
  placeBars();
  ZamDisplay* display = getDisplay();
  forEachBar([display](ZamScrollBar* bar) {
    bar->setBackground(display->getDefaultBackground());
    bar->setForeground(display->getDefaultForeground());
  });
}

// As in the overrides below, the base changes the items first, because the need for bars and their
// ranges depend on the new contents.
void ZamScrolledStringList::setLabels(const char* const* labels, const std::uint32_t* itemData, std::uint16_t count) {
  ZamStringList::setLabels(labels, itemData, count);
  adjustScrollBars();
}

void ZamScrolledStringList::addLabel(const char* label, std::uint32_t data) {
  ZamStringList::addLabel(label, data);
  adjustScrollBars();
}

void ZamScrolledStringList::insertLabel(std::uint16_t index, const char* label, std::uint32_t data) {
  ZamStringList::insertLabel(index, label, data);
  adjustScrollBars();
}

void ZamScrolledStringList::removeLabel(std::uint16_t index) {
  ZamStringList::removeLabel(index);
  adjustScrollBars();
}

void ZamScrolledStringList::setLabel(std::uint16_t index, const char* label) {
  ZamStringList::setLabel(index, label);
  adjustScrollBars();
}

void ZamScrolledStringList::removeSelectedLabels() {
  ZamStringList::removeSelectedLabels();
  adjustScrollBars();
}

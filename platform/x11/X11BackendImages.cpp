// The images the X back end sends: what changed of a window's backing image since it was
// last sent, and what the server lost of it (exposed), put on its X window with the core
// protocol's PutImage, as the store holds it or converted to the visual's pixels
// (X11Visual). SentImage says what the server already shows; a window another program
// destroyed is sent nothing more.
#include "platform/x11/X11Backend.h"

#include "platform/Image.h"
#include "platform/x11/X11BackendState.h"

#include <X11/Xutil.h>

#include <set>

namespace plat {

namespace {

// Looks at each event queued, taking none: the windows destroyed go into the set (by the
// server's word, not another client's).
Bool findDestroyed(Display*, XEvent* event, XPointer argument) {
  if (event->type == DestroyNotify && !event->xany.send_event)
    reinterpret_cast<std::set<unsigned long>*>(argument)->insert(event->xdestroywindow.window);
  return False;
}

}  // namespace

void X11Backend::noteDestroyed() {
  std::set<unsigned long> destroyed;
  XEvent event;
  XCheckIfEvent(state_->display, &event, findDestroyed, reinterpret_cast<XPointer>(&destroyed));
  for (const auto& entry : state_->windows)
    if (destroyed.count(entry.second.xWindow) != 0) state_->refusals.gone.insert(entry.second.xWindow);
}

// Only what changed goes: the parts of the image drawn since it was last sent that
// differ from what the server has, and what the server lost.
void X11Backend::putImage(WindowSystem& system, WindowHandle window) {
  auto found = state_->windows.find(window);
  if (found == state_->windows.end() || !found->second.mapped || !found->second.viewable) return;
  if (state_->refusals.gone.count(found->second.xWindow) != 0) return;
  Image* store = system.backingStore(window);
  if (store == nullptr) return;
  Display* display = state_->display;
  State::Shown& x = found->second;
  if (x.sent.sendsWhole(*store)) x.sentWholeAt = NextRequest(display);
  const std::vector<Box> boxes = x.sent.take(*store, store->takeChanges(), x.lost);
  x.lost.clear();
  if (boxes.empty()) return;
  if (!state_->sendsStore) {
    for (const Box& box : boxes) putConverted(x.xWindow, *store, box);
    return;
  }
  // The store's rows are 0x00RRGGBB words, the layout of a 24-bit TrueColor visual.
  XImage* image =
      XCreateImage(display, state_->visual, unsigned(state_->depth), ZPixmap, 0, reinterpret_cast<char*>(store->data()),
                   unsigned(store->width()), unsigned(store->height()), 32, store->stride());
  if (image == nullptr) return;
  image->byte_order = X11Visual::hostByteOrder();
  for (const Box& box : boxes)
    XPutImage(display, x.xWindow, state_->gc, image, box.left, box.top, box.left, box.top,
              unsigned(box.right - box.left), unsigned(box.bottom - box.top));
  image->data = nullptr;  // the store keeps its pixels
  XDestroyImage(image);
}

// A box of the store in the visual's pixels, through a buffer kept from one box to the next.
void X11Backend::putConverted(unsigned long xWindow, const Image& store, const Box& box) {
  Display* display = state_->display;
  const unsigned width = unsigned(box.right - box.left), height = unsigned(box.bottom - box.top);
  XImage* image =
      XCreateImage(display, state_->visual, unsigned(state_->depth), ZPixmap, 0, nullptr, width, height, 32, 0);
  if (image == nullptr) return;
  state_->converted.resize(std::size_t(image->bytes_per_line) * height);
  image->data = state_->converted.data();
  state_->pixels->fill(image, store, box);
  XPutImage(display, xWindow, state_->gc, image, 0, 0, box.left, box.top, width, height);
  image->data = nullptr;  // the buffer is kept
  XDestroyImage(image);
}

// What the server exposed is shown again at once, from the images as the program last
// finished them (events are read only once every message was handled): the server shows
// the window's background there meanwhile. A window whose size changed goes whole with
// its new image, once it is drawn.
void X11Backend::showExposed(WindowSystem& system) {
  bool shown = false;
  for (const auto& entry : state_->windows) {
    const State::Shown& x = entry.second;
    if (x.lost.empty() || !system.isWindow(entry.first)) continue;
    const Image* store = system.backingStore(entry.first);
    if (store == nullptr || x.sent.sendsWhole(*store)) continue;
    putImage(system, entry.first);
    shown = true;
  }
  if (shown) XFlush(state_->display);
}

}  // namespace plat

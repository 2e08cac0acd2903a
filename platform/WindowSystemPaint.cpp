// The paint cycle: update regions, the visible part of windows, begin- and
// end-paint.
#include "platform/WindowSystem.h"

#include "platform/WindowSystemImpl.h"

#include <algorithm>

namespace plat {

bool WindowSystem::invalidateRect(WindowHandle window, const Box* box, bool erase) {
  Window* w = find(window);
  if (w == nullptr) return false;
  Box client = clientRect(window);
  Box area = box ? intersection(*box, client) : client;
  if (area.isEmpty()) return true;
  w->update.add(area);
  if (erase) w->erase = true;
  return true;
}

bool WindowSystem::validateRect(WindowHandle window, const Box* box) {
  Window* w = find(window);
  if (w == nullptr) return false;
  if (box)
    w->update.subtract(*box);
  else
    w->update.clear();
  if (w->update.isEmpty()) w->erase = false;
  return true;
}

BoxRegion WindowSystem::updateRegion(WindowHandle window) const {
  Window* w = find(window);
  return w ? w->update : BoxRegion();
}

BoxRegion WindowSystem::visibleRegion(WindowHandle window) const {
  Window* w = find(window);
  if (w == nullptr) return BoxRegion();
  BoxRegion region(clientRect(window));
  if (w->style & kStyleClipChildren) {
    for (WindowHandle kid : w->children) {
      Window* k = find(kid);
      if (k->shown()) region.subtract(k->rect);
    }
  }
  // Up the parent chain: each level clips to its parent's client area and
  // loses what siblings above it cover.
  for (Window* level = w; level->isChild(); level = find(level->parent)) {
    Window* up = find(level->parent);
    Point offset = mapPoint(up->handle, window, Point{0, 0});
    Box parentClient = clientRect(up->handle);
    parentClient.left += offset.x;
    parentClient.right += offset.x;
    parentClient.top += offset.y;
    parentClient.bottom += offset.y;
    region.intersect(parentClient);
    if (level->style & kStyleClipSiblings) {
      for (WindowHandle sibling : up->children) {
        if (sibling == level->handle) break;  // the rest lie below
        Window* s = find(sibling);
        if (!s->shown()) continue;
        Box covered{s->rect.left + offset.x, s->rect.top + offset.y, s->rect.right + offset.x,
                    s->rect.bottom + offset.y};
        region.subtract(covered);
      }
    }
  }
  return region;
}

PaintInfo WindowSystem::beginPaint(WindowHandle window) {
  PaintInfo info;
  Window* w = find(window);
  if (w == nullptr) return info;
  BoxRegion area = w->update;
  bool erase = w->erase;
  w->update.clear();
  w->erase = false;
  area.intersect(visibleRegion(window));
  info.region = area.boxes();
  info.paint = area.bounds();
  // The erase is told the boxes being painted (lParam points at them), as a device
  // context clipped to the update region would limit it: the rest of the window keeps
  // what it shows, since only these boxes are painted again.
  if (erase && !area.isEmpty())
    info.erase = sendMessage(window, kMsgEraseBackground, 0, reinterpret_cast<std::intptr_t>(&info.region)) == 0;
  return info;
}

void WindowSystem::endPaint(WindowHandle) {}

// The store of a window is one image for the window's whole life, resized in
// place: a drawing context kept on it never points at freed pixels. It keeps
// what was drawn on it since a screen last took it (all of it when made or
// resized).
Image* WindowSystem::backingStore(WindowHandle window) {
  Window* top = find(root(window));
  if (top == nullptr) return nullptr;
  Box client = clientRect(top->handle);
  int width = std::max(1, client.right);
  int height = std::max(1, client.bottom);
  if (!top->store) {
    top->store = std::make_unique<Image>(width, height);
    top->store->fill(rgb(255, 255, 255));
    top->store->keepChanges();  // a screen is sent what changed
    ++layoutGeneration_;
  } else if (top->store->width() != width || top->store->height() != height) {
    top->store->resize(width, height, rgb(255, 255, 255));
    ++layoutGeneration_;
  }
  return top->store.get();
}

Point WindowSystem::surfaceOrigin(WindowHandle window) const { return mapPoint(window, root(window), Point{0, 0}); }

ColorRef WindowSystem::windowPixel(WindowHandle window, int x, int y) {
  Image* store = backingStore(window);
  if (store == nullptr) return 0;
  Point origin = surfaceOrigin(window);
  return store->getPixel(x + origin.x, y + origin.y);
}

bool WindowSystem::updateWindow(WindowHandle window) {
  Window* w = find(window);
  if (w == nullptr) return false;
  if (isVisible(window) && !w->update.isEmpty()) sendMessage(window, kMsgPaint, 0, 0);
  return true;
}

void WindowSystem::invalidateTree(WindowHandle window) {
  Window* w = find(window);
  if (w == nullptr) return;
  invalidateRect(window, nullptr, true);
  for (WindowHandle kid : w->children) invalidateTree(kid);
}

void WindowSystem::uncover(Window* w, const Box& rect) {
  // What the window covered must be painted again by whatever lay below it.
  if (w->isChild()) {
    Window* up = find(w->parent);
    if (up == nullptr) return;
    invalidateRect(up->handle, &rect, true);
    for (WindowHandle sibling : up->children) {
      Window* s = find(sibling);
      if (s == w || !s->shown()) continue;
      Box overlap = intersection(s->rect, rect);
      if (overlap.isEmpty()) continue;
      Point origin = mapPoint(up->handle, sibling, Point{0, 0});
      Box local{overlap.left + origin.x, overlap.top + origin.y, overlap.right + origin.x, overlap.bottom + origin.y};
      invalidateRect(sibling, &local, true);
    }
    return;
  }
  for (WindowHandle top : topLevels_) {
    Window* t = find(top);
    if (t == w || !t->shown()) continue;
    Box overlap = intersection(t->rect, rect);
    if (overlap.isEmpty()) continue;
    Point origin = screenToClient(top, Point{0, 0});
    Box local{overlap.left + origin.x, overlap.top + origin.y, overlap.right + origin.x, overlap.bottom + origin.y};
    invalidateRect(top, &local, true);
  }
}

bool WindowSystem::findPaint(WindowHandle within, Message& message) const {
  // Parents before their children, top-level windows from the top.
  std::vector<WindowHandle> pending(topLevels_.rbegin(), topLevels_.rend());
  while (!pending.empty()) {
    WindowHandle h = pending.back();
    pending.pop_back();
    Window* w = find(h);
    if (w == nullptr || !w->shown()) continue;
    if (!w->update.isEmpty() && (within == 0 || within == h)) {
      message = Message{};
      message.window = h;
      message.number = kMsgPaint;
      return true;
    }
    pending.insert(pending.end(), w->children.rbegin(), w->children.rend());
  }
  return false;
}

}  // namespace plat

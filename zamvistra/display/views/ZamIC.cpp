/*
 * Shares the platform's input-method contexts among the graphics that take text input. Each
 * display has a record with one ZamIC per window key and one platform handle per top view, so
 * contexts under the same top view use the same handle. Registering a graphic finds or makes the
 * context and adds the graphic as a user; taking the focus lets it set the composition font and
 * point; when the last user leaves, the context goes, and the handle with it if no other context
 * needs it. ZamICLookupString stands apart and turns key events into characters without the
 * records.
 */
#include "zamvistra/display/views/ZamIC.h"

#include "zamvistra/display/messages/ZamErrorHandler.h"
#include "zamvistra/display/resources/ZamFont.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/views/ZamAbstractView.h"

#include <algorithm>
#include <map>
#include <memory>

// One record per display that uses input methods.
struct ZamICDisplayRecord {
  ZamDisplay* display;
  std::map<std::uintptr_t, std::unique_ptr<ZamIC>> contexts;  // by window key
  // The keys are top views. An entry may hold 0 when the platform gave no context; it still counts
  // as taken, so the platform is not asked again.
  std::map<ZamAbstractView*, plat::InputContext> handles;     // one per view
};

namespace {

std::map<ZamDisplay*, std::unique_ptr<ZamICDisplayRecord>>& records() {
  static auto* all = new std::map<ZamDisplay*, std::unique_ptr<ZamICDisplayRecord>>;  // see ZamAtExit.h
  return *all;
}

ZamICDisplayRecord* recordOf(ZamDisplay* display, bool create) {
  auto& all = records();
  auto found = all.find(display);
  if (found != all.end()) return found->second.get();
  if (!create) return nullptr;
  auto made = std::make_unique<ZamICDisplayRecord>();
  made->display = display;
  ZamICDisplayRecord* record = made.get();
  all[display] = std::move(made);
  return record;
}

ZamAbstractView* topViewOf(ZamAbstractView* view) {
  while (view && view->getParent()) view = view->getParent();
  return view;
}

bool viewStillUsed(ZamICDisplayRecord* record, ZamAbstractView* view, const ZamIC* except) {
  for (const auto& entry : record->contexts)
    if (entry.second.get() != except && entry.second->getView() == view) return true;
  return false;
}

// A handle other than 0 is given back through the view's window, so the view must still exist
// then.
void dropHandle(ZamICDisplayRecord* record, ZamAbstractView* view) {
  auto found = record->handles.find(view);
  if (found == record->handles.end()) return;
  // Without a platform context there is nothing to give back, and the view
  // may be gone already.
  if (found->second != 0) plat::releaseInputContext(view ? view->getDrawingWindow() : 0, found->second);
  record->handles.erase(found);
}

void takeHandle(ZamICDisplayRecord* record, ZamAbstractView* view) {
  if (view == nullptr || record->handles.count(view)) return;
  record->handles[view] = plat::getInputContext(view->getDrawingWindow());
}

}  // namespace

ZamSymbol* ZamICAttribute(const char* name) { return ZamGetSymbol(name, 1); }

ZamICValue::ZamICValue(const char* name, std::uintptr_t value) : attribute(ZamICAttribute(name)), value(value) {}

ZamIC::ZamIC(ZamICDisplayRecord* record, void* user, std::uintptr_t windowKey, ZamAbstractView* view,
             ZamPalette* palette, const ZamRect* area, bool /*onDemand*/)
    : record_(record), windowKey_(windowKey), view_(topViewOf(view)), area_(area ? *area : ZamRect{}) {
  if (user) users_.push_back(user);
  // The top view's handle is already there and is shared. Otherwise palette and area are only
  // tested for being given; without them no handle is taken here and handle() answers 0 until
  // there is one.
  if (record_->handles.count(view_)) return;
  if (palette && area)
    takeHandle(record_, view_);
  else
    ZamWarning("ZamIC::ZamIC: no palette or region to create the IC");
}

ZamIC::~ZamIC() = default;

plat::InputContext ZamIC::handle() const {
  auto found = record_->handles.find(view_);
  return found == record_->handles.end() ? 0 : found->second;
}

void ZamIC::addUser(void* user) {
  // A graphic is listed once however often it registers, so a single removeUser takes it off.
  if (user && std::find(users_.begin(), users_.end(), user) == users_.end()) users_.push_back(user);
}

bool ZamIC::removeUser(void* user) {
  users_.erase(std::remove(users_.begin(), users_.end(), user), users_.end());
  if (focused_ == user) focused_ = nullptr;
  // Also true when the list was empty before and the user was never on it; ZamICForgetUser checks
  // membership first for this reason.
  return users_.empty();
}

void ZamIC::setValues(int count, const ZamICValue* pairs) {
  // Attributes are matched by symbol address, not by name, so pairs must carry symbols from
  // ZamICAttribute, as the ZamICValue constructor arranges.
  static ZamSymbol* const font = ZamICAttribute("imFont");
  static ZamSymbol* const point = ZamICAttribute("imPoint");
  for (int i = 0; i < count; ++i) {
    values_[pairs[i].attribute] = pairs[i].value;
    if (pairs[i].attribute == font) {
      font_ = reinterpret_cast<ZamFont*>(pairs[i].value);
      if (font_ != nullptr && font_->handle()) plat::setCompositionFont(handle(), *font_->handle());
    } else if (pairs[i].attribute == point) {
      const auto* at = reinterpret_cast<const ZamPoint*>(pairs[i].value);
      if (at == nullptr) continue;
      // The caller's point lies on the baseline and the platform gets the top of the text: y 40
      // with an ascent of 12 becomes 28. Pairs are handled in order, so a font must come before
      // the point it applies to; one that follows does not move the point already set.
      int ascent = font_ ? font_->ascent() : plat::compositionFontAscent(handle());
      lastPoint_ = plat::Point{at->x, at->y - ascent};
      plat::setCompositionPoint(handle(), lastPoint_);
    }
  }
}

std::uintptr_t ZamIC::lastValue(ZamSymbol* attribute) const {
  auto found = values_.find(attribute);
  // 0 stands both for an attribute never set and for one set to 0.
  return found == values_.end() ? 0 : found->second;
}

ZamIC* ZamICFind(ZamDisplay* display, void* user, std::uintptr_t windowKey, ZamAbstractView* view, ZamPalette* palette,
                 const ZamRect* area, bool create) {
  ZamICDisplayRecord* record = recordOf(display, create);
  if (record == nullptr) return nullptr;
  auto found = record->contexts.find(windowKey);
  if (found == record->contexts.end()) {
    if (!create) return nullptr;
    auto made = std::make_unique<ZamIC>(record, user, windowKey, view, palette, area, true);
    ZamIC* context = made.get();
    record->contexts[windowKey] = std::move(made);
    return context;
  }
  // An existing context keeps its own view, and the view, palette and area passed here are
  // ignored; ZamICSetView changes the view. A non-null user is added even when create is false, so
  // callers that only look something up pass null.
  found->second->addUser(user);
  return found->second.get();
}

void ZamICRegister(ZamDisplay* display, void* graphic, std::uintptr_t windowKey, ZamAbstractView* view,
                   ZamPalette* palette, const ZamRect* area) {
  ZamICFind(display, graphic, windowKey, view, palette, area, true);
}

namespace {

// Deletes a context whose last user left, with its view's handle when no
// other context uses that view.
void deleteContext(ZamICDisplayRecord* record, std::uintptr_t windowKey) {
  auto found = record->contexts.find(windowKey);
  if (found == record->contexts.end()) return;
  ZamAbstractView* contextView = found->second->getView();
  // The context is still in the map, so it has to be left out of the search, or its view would
  // always seem used and the handle would never be dropped.
  if (!viewStillUsed(record, contextView, found->second.get())) dropHandle(record, contextView);
  record->contexts.erase(found);
}

}  // namespace

void ZamICUnregister(ZamDisplay* display, void* graphic, std::uintptr_t windowKey, ZamAbstractView* view) {
  ZamIC* context = ZamICFind(display, nullptr, windowKey, view, nullptr, nullptr, false);
  if (context == nullptr) return;
  // Must come before the removal, which may release the handle and delete the context.
  plat::setCompositionDefault(context->handle());
  if (context->removeUser(graphic)) deleteContext(recordOf(display, false), windowKey);
}

void ZamICForgetUser(void* graphic) {
  for (auto& entry : records()) {
    ZamICDisplayRecord* record = entry.second.get();
    // deleteContext erases from the map being walked, so the emptied keys are gathered first and
    // deleted after the loop.
    std::vector<std::uintptr_t> emptied;
    for (auto& context : record->contexts) {
      const auto& users = context.second->users();
      if (std::find(users.begin(), users.end(), graphic) == users.end()) continue;
      if (context.second->removeUser(graphic)) emptied.push_back(context.first);
    }
    for (std::uintptr_t windowKey : emptied) deleteContext(record, windowKey);
  }
}

void ZamICSetFocus(ZamDisplay* display, void* graphic, std::uintptr_t windowKey, ZamAbstractView* view, int count,
                   const ZamICValue* pairs) {
  ZamIC* context = ZamICFind(display, graphic, windowKey, view, nullptr, nullptr, false);
  if (context == nullptr) return;
  context->setFocusedUser(graphic);
  context->setValues(count, pairs);
}

void ZamICUnsetFocus(ZamDisplay* display, void*, std::uintptr_t windowKey, ZamAbstractView* view) {
  ZamIC* context = ZamICFind(display, nullptr, windowKey, view, nullptr, nullptr, false);
  if (context) plat::setCompositionDefault(context->handle());
}

void ZamICSetValues(ZamDisplay* display, void* graphic, std::uintptr_t windowKey, ZamAbstractView* view, int count,
                    const ZamICValue* pairs) {
  ZamIC* context = ZamICFind(display, nullptr, windowKey, view, nullptr, nullptr, false);
  // Several graphics can share a window's context; only the focused one may move the composition
  // or change its font.
  if (context && context->focusedUser() == graphic) context->setValues(count, pairs);
}

void ZamICSetView(ZamDisplay* display, std::uintptr_t windowKey, ZamAbstractView* view) {
  ZamIC* context = ZamICFind(display, nullptr, windowKey, view, nullptr, nullptr, false);
  if (context == nullptr) return;
  ZamAbstractView* top = topViewOf(view);
  ZamAbstractView* old = context->getView();
  if (top == old) return;
  ZamICDisplayRecord* record = recordOf(display, false);
  // The context must point to its new view before the search below; otherwise it would itself
  // count as a user of the old view and keep that handle.
  context->setView(top);
  if (!viewStillUsed(record, old, nullptr)) dropHandle(record, old);
  takeHandle(record, top);
}

int ZamICLookupString(ZamDisplay*, void*, std::uintptr_t, ZamAbstractView* view, const ZamEvent& event, char* buffer,
                      int size, int* status) {
  if (status) *status = 0;
  const plat::Message* message = event.systemMessage;
  if (message == nullptr) {
    // A key event the program made itself has no window message behind it:
    // it carries its character as a character message does, and no
    // composition to read.
    bool key = event.type == ZamKeyDown || event.type == ZamKeyUp;
    if (!key || event.detail == ZamKeyImeResult || buffer == nullptr || size < 1) return 0;
    // Only the low byte is kept: ZamKeyReturn, 0xFF0D, gives 0x0D.
    buffer[0] = char(event.detail);
    return 1;
  }
  if (message->number == plat::kMsgChar) {
    if (buffer == nullptr || size < 1) return 0;
    buffer[0] = char(event.detail);
    return 1;
  }
  if (message->number != plat::kMsgImeComposition) return 0;
  ZamAbstractView* top = topViewOf(view);
  if (top == nullptr) return 0;  // no window, no composition
  plat::InputContext context = plat::getInputContext(top->getDrawingWindow());
  if (context == 0) return 0;  // no input method: nothing to read
  std::string text;
  long length = plat::compositionResult(context, text);
  // Given back before the length is looked at, so the early returns below leave no context held.
  plat::releaseInputContext(top->getDrawingWindow(), context);
  if (length == -1 || length == -2) {
    if (status) *status = 2;
    return 0;
  }
  // Text that does not fit is not cut: 4 bytes for a size of 3 give status 1 and copy nothing.
  // With a size of 4 they fit exactly, since no closing zero is written and the answer is the
  // length.
  if (long(text.size()) > size) {
    if (status) *status = 1;
    return 0;
  }
  std::copy(text.begin(), text.end(), buffer);
  return int(text.size());
}

int ZamICHandleCount(ZamDisplay* display) {
  ZamICDisplayRecord* record = recordOf(display, false);
  // Counts views rather than contexts, entries holding 0 included.
  return record ? int(record->handles.size()) : 0;
}

// The display's contexts die with its record, so pointers from ZamICFind must not be used after
// this.
void ZamICForgetDisplay(ZamDisplay* display) { records().erase(display); }

/*
 * Ties views to a set of layers: sets up and takes down the manager, connects and disconnects
 * views, and keeps the transformer, interactor, layer visibility and hooks of each. A view reaches
 * the manager through four static callbacks that carry it as their argument; they look up the
 * view's record and pass the event on. Hooks and interactors are foreign code that may remove a
 * view while being called, so records are looked up again after such calls. The callbacks added in
 * addView() must be removed wherever a record goes, in removeView() and in the destructor.
 */
#include "zamvistra/graphics/manager/ZamManager.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/messages/ZamErrorHandler.h"
#include "zamvistra/display/resources/ZamBitmap.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/display/views/ZamIC.h"
#include "zamvistra/display/views/ZamView.h"
#include "zamvistra/graphics/ZamContainer.h"
#include "zamvistra/graphics/ZamGraphic.h"
#include "zamvistra/graphics/internal/ZamManagerAccelerator.h"
#include "zamvistra/graphics/internal/ZamManagerCommandHistory.h"
#include "zamvistra/graphics/internal/ZamManagerCommands.h"
#include "zamvistra/graphics/internal/ZamManagerViewHooks.h"
#include "zamvistra/graphics/internal/ZamSmartSet.h"
#include "zamvistra/graphics/manager/ZamManagerLayer.h"
#include "zamvistra/graphics/manager/ZamManagerView.h"
#include "zamvistra/graphics/manager/ZamManagerViewHook.h"
#include "zamvistra/graphics/manager/ZamManagerViewInteractor.h"

#include <algorithm>

namespace {

// One switch for the whole program, shared by all managers.
bool notifySwitch = true;

constexpr int kHistoryCapacity = 100;

}  // namespace

// The input context of the objects' window follows the manager's first
// view: the objects' holder is its key.
void ZamManager::tellInputMethod(ZamView* view) {
  // The cast to the base class comes first because the key is the address of that base part, which
  // need not equal the address of holder_.
  ZamICSetView(display_, reinterpret_cast<std::uintptr_t>(static_cast<ZamGraphicHolder*>(&holder_)), view);
}

bool ZamManager::getNotify() { return notifySwitch; }
void ZamManager::setNotify(bool flag) { notifySwitch = flag; }

ZamManager::ZamManager(ZamDisplay* display, int layers, bool useAccelerators, std::uint16_t maxInList,
                       std::uint16_t maxInNode)
    : display_(display), holder_(this), history_(std::make_unique<ZamManagerCommandHistory>(kHistoryCapacity)) {
  ZamManagerModuleInit();
  ghostPalette_ = new ZamPalette(display);
  ghostPalette_->setMode(ZamPalette::kXor);
  // palette_ and defaultPalette_ start as the same palette, locked once for each; the destructor
  // gives back one lock for each.
  palette_ = display->getDefaultPalette();
  if (palette_) palette_->lock();
  defaultPalette_ = display->getDefaultPalette();
  if (defaultPalette_) defaultPalette_->lock();
  // One slot more than the user layers, for the selection layer: 3 layers give slots 0 to 3 with
  // the selection in 3, and 0 or fewer still give one user layer.
  int slots = std::max(layers, 1) + 1;
  for (int i = 0; i < slots; ++i)
    layers_.push_back(std::make_unique<ZamManagerLayer>(this, maxInList, maxInNode, std::uint16_t(i)));
  if (useAccelerators) installDefaultAccelerators();
}

// The order matters: bitmaps are released while the factory that may have made them exists, the
// history goes before the objects its commands refer to, and objects are detached before their
// layers delete them. Hooks are not called here, and interactors get forget() without detached().
// Virtual calls made from here reach this class's versions, not those of a derived class.
ZamManager::~ZamManager() {
  holder_.setParent(nullptr);
  if (palette_) palette_->unLock();
  if (!views_.empty()) tellInputMethod(nullptr);
  for (auto& record : views_) {
    ZamView* view = record->getView();
    view->removeExposeCallback(onExpose);
    view->removeInputCallback(onInput);
    view->removeResizeCallback(onResize);
    view->removeDestroyCallback(onDestroy);
    if (record->interactor != nullptr) record->interactor->forget();
    if (record->bitmap) releaseBitmap(view, record->bitmap);
    record->bitmap = nullptr;
  }
  views_.clear();
  bitmapFactory_.reset();
  history_.reset();
  cleaning_ = true;
  for (int layer = 0; layer < getNumLayers(); ++layer)
    for (ZamGraphic* object : layers_[std::size_t(layer)]->objects()) detachObject(object, false, true);
  // Sets lose their members above and go with the last one.
  for (ZamSmartSet* set : smartSets_) delete set;
  smartSets_.clear();
  // The user layers delete their objects.
  layers_.clear();
  if (defaultPalette_) defaultPalette_->unLock();
  delete ghostPalette_;
}

void ZamManager::setName(const char* name) {
  // Keeps a null name apart from an empty one: getName() gives null for the first and "" for the
  // second.
  hasName_ = name != nullptr;
  name_ = name ? name : "";
}

ZamManagerView* ZamManager::getView(const ZamView* view) const {
  for (const auto& record : views_)
    if (record->getView() == view) return record.get();
  return nullptr;
}

std::vector<ZamView*> ZamManager::getViews() const {
  std::vector<ZamView*> views;
  for (const auto& record : views_) views.push_back(record->getView());
  return views;
}

ZamView* ZamManager::getFirstView() const { return views_.empty() ? nullptr : views_.front()->getView(); }

// A null view is refused silently, the other cases with an error: a view already here, a
// container, or a view of another manager. All checks come before the first change, so a refusal
// leaves nothing to undo.
bool ZamManager::addView(ZamView* view) {
  if (view == nullptr) return false;
  if (getView(view) != nullptr) {
    ZamError("%s", display_->getMessage("&ZamMAVAlrConn"));
    return false;
  }
  if (dynamic_cast<ZamContainer*>(view) != nullptr) {
    ZamError("%s", display_->getMessage("&ZamMAVIsCont"));
    return false;
  }
  if (ZamManagerView::managerOf(view) != nullptr) {
    ZamError("%s", display_->getMessage("&ZamMAVConToOther"));
    return false;
  }
  views_.push_back(std::make_unique<ZamManagerView>(this, view));
  // The records are held by pointer, so this reference and those held elsewhere stay good when
  // views_ grows.
  ZamManagerView& record = *views_.back();
  view->addExposeCallback(onExpose, this);
  view->addInputCallback(onInput, this);
  view->addResizeCallback(onResize, this);
  view->addDestroyCallback(onDestroy, this);
  // Has an entry for each slot, the selection layer's included, all shown at first.
  record.layerVisible.assign(layers_.size(), 1);
  if (views_.size() == 1) tellInputMethod(view);
  return true;
}

bool ZamManager::removeView(ZamView* view) {
  auto found = std::find_if(views_.begin(), views_.end(), [view](const auto& r) { return r->getView() == view; });
  if (found == views_.end()) {
    ZamError("%s", display_->getMessage("&ZamMRVNoView"));
    return false;
  }
  tellInputMethod(nullptr);
  // The hooks run while the record is still in the list, so they can still ask the manager about
  // the view.
  ZamCallViewHooks(*this, view, [](ZamManagerViewHook* hook) { hook->viewRemoved(); });
  // The search is repeated because a hook may have changed views_, which would make the earlier
  // iterator invalid.
  found = std::find_if(views_.begin(), views_.end(), [view](const auto& r) { return r->getView() == view; });
  if (found == views_.end()) return true;  // a hook removed it
  ZamManagerView& record = **found;
  view->removeExposeCallback(onExpose);
  view->removeInputCallback(onInput);
  view->removeResizeCallback(onResize);
  view->removeDestroyCallback(onDestroy);
  if (record.interactor != nullptr) {
    record.interactor->detached();
    record.interactor->forget();
  }
  if (record.bitmap) releaseBitmap(view, record.bitmap);
  record.bitmap = nullptr;
  views_.erase(found);
  // Another view takes over the input context, which was cleared above whichever view is leaving.
  if (!views_.empty()) tellInputMethod(views_.front()->getView());
  return true;
}

const ZamTransformer* ZamManager::getTransformer(const ZamView* view) const {
  ZamManagerView* record = getView(view);
  return record ? record->getTransformer() : nullptr;
}

namespace {

// The two transformers differ: one composed with the other's inverse is
// not the identity.
bool differ(const ZamTransformer* a, const ZamTransformer* b) {
  ZamTransformer first = a ? *a : ZamTransformer(), second = b ? *b : ZamTransformer(), inverse;
  // Without an inverse the two cannot be compared, so they count as different and the hooks are
  // told.
  if (!second.computeInverse(inverse)) return true;
  first.compose(inverse);
  return !first.isIdentity();
}

}  // namespace

// Does not redraw; that is left to the caller, as zoomView() and translateView() show.
void ZamManager::setTransformer(ZamView* view, const ZamTransformer* transformer) {
  ZamManagerView* record = getView(view);
  if (record == nullptr) return;
  // A copy, since the record's transformer is about to be replaced. Hooks thus get an old
  // transformer that is never null: the identity stands in when there was none.
  ZamTransformer old = record->getTransformer() ? *record->getTransformer() : ZamTransformer();
  record->setTransformer(transformer);
  if (!record->hooks.empty() && differ(record->getTransformer(), &old))
    ZamCallViewHooks(*this, view, [&](ZamManagerViewHook* hook) {
      // Looked up for each hook, since the one before may have removed the view.
      if (ZamManagerView* now = getView(view)) hook->transformerChanged(now->getTransformer(), &old);
    });
  // A hook may have taken the view away.
  if (ZamManagerView* now = getView(view)) view->setBrushOrigin(now->getTransformer());
}

void ZamManager::addTransformer(ZamView* view, const ZamTransformer& transformer) {
  ZamManagerView* record = getView(view);
  if (record == nullptr) return;
  // Works on a copy and goes through setTransformer(), so the old value is still there to be
  // compared and the hooks are told.
  ZamTransformer composed = record->getTransformer() ? *record->getTransformer() : ZamTransformer();
  composed.compose(transformer);
  setTransformer(view, &composed);
}

void ZamManager::zoomView(ZamView* view, const ZamPoint& point, float sx, float sy, bool redraw) {
  ZamManagerView* record = getView(view);
  if (record == nullptr) return;
  float x = float(point.x), y = float(point.y);
  // The offsets keep the given point where it is: with x 100 and sx 2 the offset is 100 - 200 =
  // -100, and 2 * 100 - 100 is 100 again.
  ZamTransformer scaling(sx, 0, 0, sy, x - x * sx, y - y * sy);
  if (record->getTransformer() != nullptr) {
    ZamTransformer result = *record->getTransformer();
    result.compose(scaling);
    // The result is tested before anything is recorded or changed, so a refused zoom leaves both
    // the view and the history as they were.
    if (result.isBad()) {
      ZamWarning("ZamManager::zoomView: invalid transformer");
      return;
    }
  } else if (scaling.isBad()) {
    ZamWarning("ZamManager::zoomView: invalid transformer");
    return;
  }
  // The command holds the scaling alone, not the resulting transformer.
  if (recording_) addCommand(new ZamAddTransformerCommand(this, view, scaling));
  addTransformer(view, scaling);
  if (redraw) reDrawView(*record, true, nullptr);
}

// Unlike zoomView(), records no command. The shift is composed after the view's transformer, so dx
// and dy are not scaled by the zoom.
void ZamManager::translateView(ZamView* view, std::int32_t dx, std::int32_t dy, bool redraw) {
  ZamManagerView* record = getView(view);
  if (record == nullptr || (dx == 0 && dy == 0)) return;
  addTransformer(view, ZamTransformer(1, 0, 0, 1, dx, dy));
  if (redraw) reDrawView(*record, true, nullptr);
}

void ZamManager::setInteractor(ZamManagerViewInteractor* interactor, ZamView* view) {
  if (interactor == nullptr) {
    removeInteractor(view);
    return;
  }
  // Without a view the interactor must already be attached to one; if it has no record, nothing
  // happens.
  if (view != nullptr) interactor->attach(this, view);
  ZamManagerView* record = interactor->getRecord();
  // Setting the interactor that is already active does nothing, so it gets no second attached().
  if (record == nullptr || record->interactor == interactor) return;
  ZamManagerViewInteractor* old = record->interactor;
  // The old interactor is told while it is still the record's current one; the new one is told
  // after it has taken its place, and the hooks come last.
  if (old != nullptr) old->detached();
  record->interactor = interactor;
  interactor->attached();
  ZamCallViewHooks(*this, record->getView(),
                   [&](ZamManagerViewHook* hook) { hook->interactorChanged(interactor, old); });
}

void ZamManager::removeInteractor(ZamView* view) {
  ZamManagerView* record = getView(view);
  if (record == nullptr || record->interactor == nullptr) return;
  ZamManagerViewInteractor* old = record->interactor;
  // Cleared before detached(), so getInteractor() already gives null while the old interactor
  // cleans up.
  record->interactor = nullptr;
  old->detached();
  ZamCallViewHooks(*this, view, [old](ZamManagerViewHook* hook) { hook->interactorChanged(nullptr, old); });
}

ZamManagerViewInteractor* ZamManager::getInteractor(const ZamView* view) const {
  ZamManagerView* record = getView(view);
  return record ? record->interactor : nullptr;
}

// Changes this view alone and does not redraw it. An unknown view or a layer out of range is
// ignored, and isVisible() answers false for both.
void ZamManager::setLayerVisibleInView(ZamView* view, int layer, bool flag) {
  ZamManagerView* record = getView(view);
  if (record != nullptr && layer >= 0 && std::size_t(layer) < record->layerVisible.size())
    record->layerVisible[std::size_t(layer)] = flag ? 1 : 0;
}

bool ZamManager::isVisible(const ZamView* view, int layer) const {
  ZamManagerView* record = getView(view);
  return record != nullptr && layer >= 0 && std::size_t(layer) < record->layerVisible.size() &&
         record->layerVisible[std::size_t(layer)] != 0;
}

// The view is the one the hook names. A hook already installed is not added twice, and a new one
// goes to the front of the list.
void ZamManager::installViewHook(ZamManagerViewHook* hook) {
  ZamManagerView* record = getView(hook->getView());
  if (record == nullptr || std::find(record->hooks.begin(), record->hooks.end(), hook) != record->hooks.end()) return;
  record->hooks.insert(record->hooks.begin(), hook);
}

void ZamManager::removeViewHook(ZamManagerViewHook* hook) {
  ZamManagerView* record = getView(hook->getView());
  if (record == nullptr) return;
  auto& hooks = record->hooks;
  hooks.erase(std::remove(hooks.begin(), hooks.end(), hook), hooks.end());
}

void ZamManager::contentsChanged() {
  // Set even when notification is switched off, so that isModified() stays right.
  modified_ = true;
  if (!notifySwitch) return;
  // getViews() returns a list of its own, so a hook may remove views during the loop.
  for (ZamView* view : getViews())
    ZamCallViewHooks(*this, view, [](ZamManagerViewHook* hook) { hook->contentsChanged(); });
}

// The selection layer's slot is accepted too: with 3 user layers 0 to 3 give a layer, while -1 and
// 4 give null.
ZamManagerLayer* ZamManager::getLayerObject(int layer) const {
  return layer >= 0 && layer < int(layers_.size()) ? layers_[std::size_t(layer)].get() : nullptr;
}

// A negative width or height is raised to 0 first; turned into an unsigned number, -1 would become
// 4294967295.
void ZamManager::onExpose(ZamView* view, ZamEvent* event, void* argument) {
  auto* manager = static_cast<ZamManager*>(argument);
  if (ZamManagerView* record = manager->getView(view))
    manager->exposed(*record, ZamRect{event->x, event->y, std::uint32_t(std::max(event->width, 0)),
                                      std::uint32_t(std::max(event->height, 0))});
}

// handleEvent() is virtual, so a derived manager sees the input of its views here first.
void ZamManager::onInput(ZamView* view, ZamEvent* event, void* argument) {
  static_cast<ZamManager*>(argument)->handleEvent(*event, view);
}

// The new frame is not used; the record is handed on alone.
void ZamManager::onResize(ZamView* view, const ZamRect*, void* argument) {
  auto* manager = static_cast<ZamManager*>(argument);
  if (ZamManagerView* record = manager->getView(view)) manager->resized(*record);
}

// A view destroyed by its owner leaves like any other, hooks included, so no record keeps a
// pointer to it.
void ZamManager::onDestroy(ZamView* view, void* argument) { static_cast<ZamManager*>(argument)->removeView(view); }

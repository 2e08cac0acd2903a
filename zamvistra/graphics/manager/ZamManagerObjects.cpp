// ZamManager: adding, naming, finding and removing objects, and layers.
#include "zamvistra/display/values/ZamClassInfo.h"
#include "zamvistra/display/messages/ZamErrorHandler.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/views/ZamView.h"
#include "zamvistra/graphics/ZamGraphic.h"
#include "zamvistra/graphics/ZamGraphicSet.h"
#include "zamvistra/graphics/internal/ZamManagerCommandHistory.h"
#include "zamvistra/graphics/manager/ZamManager.h"
#include "zamvistra/graphics/manager/ZamManagerLayer.h"
#include "zamvistra/graphics/internal/ZamManagerObjectInteractor.h"
#include "zamvistra/graphics/internal/ZamManagerObjectRecord.h"
#include "zamvistra/graphics/internal/ZamManagerSymbols.h"
#include "zamvistra/graphics/manager/ZamManagerView.h"

#include <algorithm>

// The record passes to the object through setHolderRecord, which hands back the one it replaces so
// that the caller can delete it.
ZamManagerObjectRecord* ZamManager::makeObjectRecord(int layer) { return new ZamManagerObjectRecord(&holder_, layer); }

// The cast relies on the holder test: a record whose holder is this manager is one that
// makeObjectRecord made. An object without a link gives null silently; one whose link is free or
// held elsewhere also gives a warning when an operation is named.
ZamManagerObjectRecord* ZamManager::getObjectRecord(const ZamGraphic* object, const char* operation) const {
  const ZamHolderLink* link = object->getHolderLink();
  if (link == nullptr) return nullptr;
  if (!link->isFree() && link->holder == &holder_)
    return const_cast<ZamManagerObjectRecord*>(static_cast<const ZamManagerObjectRecord*>(link));
  if (operation != nullptr) ZamWarning("ZamManager::%s: no properties", operation);
  return nullptr;
}

bool ZamManager::isManaged(const ZamGraphic* object) const {
  const ZamHolderLink* link = object->getHolderLink();
  return link != nullptr && !link->isFree() && link->holder == &holder_;
}

ZamManagerLayer* ZamManager::layerOf(const ZamGraphic* object) const {
  ZamManagerObjectRecord* record = getObjectRecord(object);
  return record ? getLayerObject(record->layer) : nullptr;
}

void ZamManager::addObject(ZamGraphic* object, bool redraw, int layer) {
  if (object == nullptr || layers_.empty()) return;
  const ZamHolderLink* link = object->getHolderLink();
  // An object still held elsewhere is refused and left as it is, so callers that need to know must
  // ask isManaged afterwards. A free link does not stand in the way.
  if (link != nullptr && !link->isFree()) {
    ZamError("ZamManager::addObject: object already in a container or manager");
    return;
  }
  // A negative layer means the last ordinary one, just below the selection layer.
  if (layer < 0) layer = getNumLayers() - 1;
  // With 2 layers, asking for layer 4 calls setNumLayers(5), which makes layers 2, 3 and 4.
  if (layer >= getNumLayers()) setNumLayers(layer + 1);
  layers_[std::size_t(layer)]->add(object);
  // The free link the object may have had comes back from setHolderRecord and is deleted here.
  delete object->setHolderRecord(makeObjectRecord(layer));
  contentsChanged();
  if (redraw) reDraw(object);
}

void ZamManager::addObject(const char* name, ZamGraphic* object, bool redraw, int layer) {
  if (layers_.empty()) return;
  addObject(object, redraw, layer);
  if (object == nullptr || !isManaged(object) || name == nullptr) return;
  // The object stays in the manager even when its name is taken.
  if (!setObjectName(object, name)) ZamWarning("ZamManager::addObject: object name '%s' already used", name);
}

// Keeps the name table and the object's own name in step. An entry is erased only if it points to
// this object, since the object may bear a name that the table holds for another one.
bool ZamManager::setObjectName(ZamGraphic* object, const char* name) {
  const char* old = object->getName();
  if (name == nullptr) {
    if (old != nullptr) {
      auto found = names_.find(old);
      if (found != names_.end() && found->second == object) names_.erase(found);
    }
    object->setName(nullptr);
    return true;
  }
  auto found = names_.find(name);
  // A taken name changes nothing: the answer is true if this object already has it and false if
  // another does.
  if (found != names_.end()) return found->second == object;
  if (old != nullptr) {
    auto own = names_.find(old);
    // The old entry goes before setName, while old still gives the former name.
    if (own != names_.end() && own->second == object) names_.erase(own);
  }
  object->setName(name);
  names_[name] = object;
  return true;
}

ZamGraphic* ZamManager::getObject(const char* name) const {
  if (name == nullptr) return nullptr;
  auto found = names_.find(name);
  return found == names_.end() ? nullptr : found->second;
}

int ZamManager::getLayer(const ZamGraphic* object) const {
  if (ZamManagerObjectRecord* record = getObjectRecord(object)) return record->layer;
  ZamClassInfo* info = const_cast<ZamGraphic*>(object)->getClassInfo();
  ZamError("ZamManager::getLayer: Object [%s] is not in this manager", info ? info->getName() : "ZamGraphic");
  return -1;
}

// Removes in a fixed order: mark the area, deselect, detach, and only then delete, since the
// earlier steps still use the object.
void ZamManager::removeObject(ZamGraphic* object, bool redraw, bool destroy) {
  if (object == nullptr) return;
  if (redraw) {
    initReDraws();
    // A selected object is marked through its selection object. This has to come before the
    // detaching, which takes that object away.
    ZamGraphic* selection = getSelection(object);
    invalidateRegion(selection ? selection : object);
  }
  if (isSelected(object)) setSelected(object, false, redraw);
  detachObject(object, true, true);
  if (destroy) destroyObject(object);
  contentsChanged();
  if (redraw) reDrawViews(true);
}

// Cuts every tie between the object and the manager but does not delete the object. Callers that
// empty a whole layer pass fromLayer as false and clear the layer themselves afterwards, which
// saves a search for each object.
void ZamManager::detachObject(ZamGraphic* object, bool fromLayer, bool destroySelection) {
  const ZamManagerSymbols& s = ZamManagerSymbols::get();
  // Called first, while the object still has its record, name and selection.
  if (removalCallback_ != nullptr) removalCallback_(this, object);
  if (grab_ == object) grab_ = nullptr;
  if (ZamGraphic* selection = getSelection(object)) {
    getSelectionLayer()->remove(selection);
    object->removeProperty(s.selection);
    selected_.erase(std::remove(selected_.begin(), selected_.end(), object), selected_.end());
    freeApplyRecord(selection);
    if (destroySelection) delete selection;
  }
  freeApplyRecord(object);
  // The record gives the layer and proves that the object is managed, so the layer and name
  // entries must go before it is deleted.
  if (ZamManagerObjectRecord* record = getObjectRecord(object)) {
    if (fromLayer)
      if (ZamManagerLayer* layer = getLayerObject(record->layer)) layer->remove(object);
    if (const char* name = object->getName()) {
      auto found = names_.find(name);
      if (found != names_.end() && found->second == object) names_.erase(found);
    }
    // From here on isManaged is false for the object.
    delete object->setHolderRecord(nullptr);
  }
  object->removeProperty(s.interactor);
  leaveSmartSet(object);
}

std::vector<ZamGraphic*> ZamManager::getObjects(int layer) const {
  if (layer < 0 || layer >= getNumLayers()) return {};
  return layers_[std::size_t(layer)]->objects();
}

// Objects come layer by layer from layer 0 up, without the selection layer.
std::vector<ZamGraphic*> ZamManager::getObjects() const {
  std::vector<ZamGraphic*> all;
  for (int layer = 0; layer < getNumLayers(); ++layer) {
    std::vector<ZamGraphic*> some = layers_[std::size_t(layer)]->objects();
    all.insert(all.end(), some.begin(), some.end());
  }
  return all;
}

std::size_t ZamManager::getCardinal() const {
  std::size_t count = 0;
  for (int layer = 0; layer < getNumLayers(); ++layer) count += layers_[std::size_t(layer)]->count();
  return count;
}

// Only ever adds layers. The selection layer must stay last, so it is taken off, the new layers
// are added and it is put back with its new index. With 2 layers and the selection layer, a count
// of 3 gives layers 0 to 2 and the selection layer at 3.
void ZamManager::setNumLayers(int count) {
  if (count < int(layers_.size())) return;
  // Points to the layer itself and not to its slot, so it stays valid while layers_ grows. New
  // layers take their limits from it.
  const ZamManagerLayer* first = layers_.front().get();
  std::unique_ptr<ZamManagerLayer> selection = std::move(layers_.back());
  layers_.pop_back();
  while (int(layers_.size()) < count)
    layers_.push_back(std::make_unique<ZamManagerLayer>(this, first->listLimit(), first->nodeCapacity(),
                                                        std::uint16_t(layers_.size())));
  selection->index = std::uint16_t(count);
  layers_.push_back(std::move(selection));
  for (auto& record : views_) {
    // The selection layer's entry moves to the new last slot.
    int selectionEntry = record->layerVisible.empty() ? 1 : record->layerVisible.back();
    // The former last slot now belongs to an ordinary layer and starts as shown: with one layer
    // more, entries 1, 0, s become 1, 0, 1, s, where s is the selection layer's.
    if (!record->layerVisible.empty()) record->layerVisible.back() = 1;
    record->layerVisible.resize(layers_.size(), 1);
    record->layerVisible.back() = selectionEntry;
  }
}

bool ZamManager::isLayerVisible(int layer) const {
  return layer >= 0 && layer < getNumLayers() && layers_[std::size_t(layer)]->visible;
}

void ZamManager::setLayerVisible(int layer, bool flag) {
  if (layer < 0 || layer >= getNumLayers()) return;
  layers_[std::size_t(layer)]->visible = flag;
  contentsChanged();
}

bool ZamManager::isLayerSelectable(int layer) const {
  return layer >= 0 && layer < getNumLayers() && layers_[std::size_t(layer)]->selectable;
}

void ZamManager::setLayerSelectable(int layer, bool flag) {
  if (layer >= 0 && layer < getNumLayers()) layers_[std::size_t(layer)]->selectable = flag;
}

// Both the object's own flag and its layer's must be on. An object that is not in this manager
// counts as visible.
bool ZamManager::isVisible(const ZamGraphic* object) const {
  ZamManagerObjectRecord* record = getObjectRecord(object);
  if (record == nullptr || !isManaged(object)) return true;
  return isLayerVisible(record->layer) && record->isVisible();
}

void ZamManager::setVisible(ZamGraphic* object, bool visible, bool redraw) {
  ZamManagerObjectRecord* record = getObjectRecord(object);
  if (record == nullptr) return;
  // When hiding, the area is marked before the flag changes, while the object still counts as
  // shown; the views are redrawn after it. When showing, reDraw alone does the work at the end.
  if (redraw && !visible) {
    initReDraws();
    invalidateRegion(object);
  }
  record->setFlag(ZamHolderLink::kVisible, visible);
  // The layer's stored box covers shown objects only, so it has to be worked out again.
  if (ZamManagerLayer* layer = getLayerObject(record->layer)) layer->markDirty();
  contentsChanged();
  if (redraw) {
    if (visible) {
      reDraw(object);
    } else {
      reDrawViews(true);
    }
  }
}

bool ZamManager::isSelectable(const ZamGraphic* object) const {
  ZamManagerObjectRecord* record = getObjectRecord(object);
  if (record == nullptr) return true;
  return isLayerSelectable(record->layer) && record->isSelectable();
}

// An object that is not in this manager is left alone, though isSelectable answers true for it.
void ZamManager::setSelectable(ZamGraphic* object, bool flag) {
  if (ZamManagerObjectRecord* record = getObjectRecord(object))
    record->setFlag(ZamManagerObjectRecord::kSelectable, flag);
}

// In a list layer the object moves to the end, on top of the others. A quadtree has no such order,
// so there it moves up one layer instead, and from the last ordinary layer it goes back into the
// same one.
void ZamManager::raiseObject(ZamGraphic* object, bool redraw) {
  ZamManagerObjectRecord* record = getObjectRecord(object);
  ZamManagerLayer* layer = layerOf(object);
  if (record == nullptr || layer == nullptr) return;
  if (!layer->usesQuadtree()) {
    layer->moveToEnd(object);
  } else {
    int target = std::min(record->layer + 1, getNumLayers() - 1);
    layer->remove(object);
    layers_[std::size_t(target)]->add(object);
    // The record must follow the move, because later removals find the layer through it.
    record->layer = target;
  }
  if (redraw) reDraw(object);
}

// The counterpart of raiseObject: to the head of a list layer, or from a quadtree layer to the one
// below. In layer 0 with a quadtree the object stays where it is.
void ZamManager::lowerObject(ZamGraphic* object, bool redraw) {
  ZamManagerObjectRecord* record = getObjectRecord(object);
  ZamManagerLayer* layer = layerOf(object);
  if (record == nullptr || layer == nullptr) return;
  if (!layer->usesQuadtree()) {
    layer->moveToHead(object);
  } else if (record->layer > 0) {
    layer->remove(object);
    layers_[std::size_t(record->layer - 1)]->add(object);
    record->layer -= 1;
  }
  if (redraw) reDraw(object);
}

// Searches from the highest ordinary layer down, and each layer's hits from last to first, so that
// in list layers the object drawn on top wins. Layers not shown in this view and hidden objects
// are passed over; the selection layer is not searched.
ZamGraphic* ZamManager::lastContains(const ZamPoint& point, const ZamManagerView& record) const {
  for (int slot = getNumLayers() - 1; slot >= 0; --slot) {
    if (!layerShownIn(record, slot)) continue;
    std::vector<ZamGraphic*> found = layers_[std::size_t(slot)]->objectsAt(point, record.getTransformer());
    for (auto it = found.rbegin(); it != found.rend(); ++it)
      if (isVisible(*it)) return *it;
  }
  return nullptr;
}

ZamGraphic* ZamManager::lastContains(const ZamPoint& point, const ZamView* view) const {
  ZamManagerView* record = getView(view);
  return record ? lastContains(point, *record) : nullptr;
}

// Works on a copy of the layer's objects, so the function may add or remove some. It must not
// delete one that is still to come. The manager counts as modified whatever the function did.
void ZamManager::applyToLayer(int layer, ZamObjectFunction function, void* argument) {
  if (layer < 0 || layer >= getNumLayers()) return;
  for (ZamGraphic* object : layers_[std::size_t(layer)]->objects()) function(object, argument);
  modified_ = true;
}

// Hidden layers are skipped, but hidden objects in a visible layer are still passed to the
// function.
void ZamManager::applyInRect(ZamObjectFunction function, void* argument, const ZamRect& rect,
                             const ZamTransformer* transformer) {
  for (int layer = 0; layer < getNumLayers(); ++layer) {
    if (!layers_[std::size_t(layer)]->visible) continue;
    for (ZamGraphic* object : layers_[std::size_t(layer)]->objectsIn(rect, transformer)) function(object, argument);
  }
}

ZamManagerObjectInteractor* ZamManager::getObjectInteractor(const ZamGraphic* object) const {
  return ZamFromWord<ZamManagerObjectInteractor>(object->getProperty(ZamManagerSymbols::get().interactor));
}

// The interactor is kept as a pointer in a property of the object, which detachObject removes when
// the object leaves.
void ZamManager::setObjectInteractor(ZamGraphic* object, ZamManagerObjectInteractor* interactor) {
  ZamSymbol* key = ZamManagerSymbols::get().interactor;
  if (interactor == nullptr)
    object->removeProperty(key);
  else
    object->setProperty(key, ZamToWord(interactor));
}

// Empties the layer but leaves it in place, so the other layers keep their numbers. Without
// destroy the objects live on and belong to the caller.
void ZamManager::deleteLayer(int layer, bool destroy, bool redraw) {
  if (layer < 0 || layer >= getNumLayers()) return;
  ZamManagerLayer* target = layers_[std::size_t(layer)].get();
  std::vector<ZamGraphic*> objects = target->objects();
  // Deselecting goes first, while every object still has its record and its selection.
  for (ZamGraphic* object : objects)
    if (isSelected(object)) setSelected(object, false, false);
  for (ZamGraphic* object : objects) {
    detachObject(object, false, true);
    // The history has to drop the object before clear deletes it.
    if (destroy) forgetObject(object);
  }
  target->clear(destroy);
  if (!objects.empty()) modified_ = true;
  if (redraw) reDraw();
  contentsChanged();
}

// Empties all the layers and keeps their number. Detaching comes first for every object, and the
// deletion is left to the clear calls, so no object is deleted while others are still being
// detached.
void ZamManager::deleteAll(bool destroy, bool redraw) {
  deSelectAll(false);
  bool any = false;
  cleaning_ = true;
  for (int layer = 0; layer < getNumLayers(); ++layer)
    for (ZamGraphic* object : layers_[std::size_t(layer)]->objects()) {
      detachObject(object, false, true);
      if (destroy) forgetObject(object);
      any = true;
    }
  cleaning_ = false;
  // This goes over the selection layer too, which the loop above leaves out.
  for (auto& layer : layers_) layer->clear(destroy);
  if (any) modified_ = true;
  if (redraw) reDraw();
  contentsChanged();
}

// Goes down into sets, so that the history also lets go of members at any depth. It must run
// before the set is deleted, since it reads the member list.
void ZamManager::forgetObject(const ZamGraphic* object) {
  if (history_ == nullptr) return;
  history_->forget(object);
  if (auto* set = dynamic_cast<const ZamGraphicSet*>(object))
    for (ZamGraphic* member : set->getObjects()) forgetObject(member);
}

void ZamManager::destroyObject(ZamGraphic* object) {
  forgetObject(object);
  delete object;
}

// Gives the same answer as getLayer, but without an error when the object is not in this manager.
int ZamManager::getLayerOf(const ZamGraphic* object) const {
  ZamManagerObjectRecord* record = getObjectRecord(object);
  return record ? record->layer : -1;
}

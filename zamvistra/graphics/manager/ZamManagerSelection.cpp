// ZamManager: selecting objects and changing them in step with the views
// and the layers' index.
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/messages/ZamErrorHandler.h"
#include "zamvistra/display/resources/ZamBitmap.h"
#include "zamvistra/display/views/ZamView.h"
#include "zamvistra/graphics/ZamGraphic.h"
#include "zamvistra/graphics/internal/ZamDrawSelection.h"
#include "zamvistra/graphics/internal/ZamManagerCommands.h"
#include "zamvistra/graphics/internal/ZamManagerObjectRecord.h"
#include "zamvistra/graphics/internal/ZamManagerSelectionHook.h"
#include "zamvistra/graphics/internal/ZamManagerSymbols.h"
#include "zamvistra/graphics/manager/ZamManager.h"
#include "zamvistra/graphics/manager/ZamManagerLayer.h"
#include "zamvistra/graphics/manager/ZamManagerView.h"
#include "zamvistra/graphics/manager/ZamManagerViewInteractor.h"

#include <algorithm>

namespace {

// A hook may take itself or another off the manager while it is told.
template <typename Call>
void callHooks(const std::vector<ZamManagerSelectionHook*>& hooks, Call call) {
  ZamCallListed<ZamManagerSelectionHook>([&hooks] { return &hooks; }, call);
}

// The layer and box of an object before a change.
struct ApplyRecord {
  int layer;
  ZamRect box;
};

// The property holds a bare pointer as a word. endApply takes null to mean that no change is open
// on the object.
ApplyRecord* applyRecordOf(const ZamGraphic* object) {
  return ZamFromWord<ApplyRecord>(object->getProperty(ZamManagerSymbols::get().apply));
}

// A record left by an earlier begin is deleted first, so a repeated call starts again from the
// present box. The box is measured without a transformer, just as endApply measures the one it
// compares.
void setApplyRecord(ZamGraphic* object, int layer) {
  delete applyRecordOf(object);
  auto* record = new ApplyRecord{layer, ZamRect()};
  object->boundingBox(record->box, nullptr);
  object->setProperty(ZamManagerSymbols::get().apply, ZamToWord(record));
}

}  // namespace

// The record is found through the property, so it has to be deleted before the property is
// removed.
void ZamManager::freeApplyRecord(ZamGraphic* object) {
  delete applyRecordOf(object);
  object->removeProperty(ZamManagerSymbols::get().apply);
}

ZamGraphic* ZamManager::getSelection(const ZamGraphic* object) const {
  return ZamFromWord<ZamGraphic>(object->getProperty(ZamManagerSymbols::get().selection));
}

// The result runs parallel to getSelectedObjects: the same index gives an object and its
// selection.
std::vector<ZamGraphic*> ZamManager::getSelections() const {
  std::vector<ZamGraphic*> selections;
  for (ZamGraphic* object : selected_) selections.push_back(getSelection(object));
  return selections;
}

std::vector<ZamGraphic*> ZamManager::getSelectedObjects() const { return selected_; }

void ZamManager::addSelectionHook(ZamManagerSelectionHook* hook) {
  // A hook added twice is listed once, so it is told once of each change.
  if (std::find(selectionHooks_.begin(), selectionHooks_.end(), hook) == selectionHooks_.end())
    selectionHooks_.push_back(hook);
}

void ZamManager::removeSelectionHook(ZamManagerSelectionHook* hook) {
  selectionHooks_.erase(std::remove(selectionHooks_.begin(), selectionHooks_.end(), hook), selectionHooks_.end());
}

// Only the outermost open and close reach the hooks. When deSelectAll drops three objects the
// count runs 1, 2, 1, 2, 1, 2, 1, 0: one begin, three object changes, one end. Every open needs
// its close, or the hooks would hear of no further begin or end.
void ZamManager::openSelectionChange() {
  if (selectionNesting_++ == 0)
    callHooks(selectionHooks_, [](ZamManagerSelectionHook* hook) { hook->beginSelectionChange(); });
}

void ZamManager::closeSelectionChange() {
  if (--selectionNesting_ == 0)
    callHooks(selectionHooks_, [](ZamManagerSelectionHook* hook) { hook->endSelectionChange(); });
}

// Draws a new selection over what is already there, without erasing. It goes into the
// double-buffer bitmap too, so that copying the bitmap to the view later does not lose it. The
// ghost is drawn again afterwards.
void ZamManager::drawSelectionNow(ZamGraphic* selection, ZamGraphic* object) {
  for (auto& record : views_) {
    if (!shownIn(*record, object)) continue;
    ZamView* view = record->getView();
    selection->draw(view, record->getTransformer(), nullptr);
    if (record->bitmap != nullptr) selection->draw(record->bitmap, record->getTransformer(), nullptr);
    if (record->interactor != nullptr && record->interactor->hasGhost()) record->interactor->reDrawGhost(nullptr);
  }
}

// Keeps three things in step: the property that leads from the object to its selection, the
// selection layer, and the selected_ list. Asking for the state the object already has ends early,
// and the hooks hear nothing.
void ZamManager::setSelected(ZamGraphic* object, bool selected, bool redraw) {
  const ZamManagerSymbols& s = ZamManagerSymbols::get();
  if (object == nullptr || isSelected(object) == selected) return;
  // Just selecting needs a managed object; one that has left the manager can still be deselected.
  if (selected && !isManaged(object)) return;
  openSelectionChange();
  if (selected) {
    ZamGraphic* selection =
        selectionFactory_ ? selectionFactory_(this, object) : new ZamDrawSelection(display_, object, 4);
    object->setProperty(s.selection, ZamToWord(selection));
    getSelectionLayer()->add(selection);
    selected_.push_back(object);
    if (redraw) {
      // Inside a redraw batch the area is only marked, and the end of the batch draws it.
      // Otherwise the selection is drawn at once.
      if (reDrawLevel_ > 0)
        invalidateRegion(selection);
      else
        drawSelectionNow(selection, object);
    }
  } else {
    ZamGraphic* selection = getSelection(object);
    getSelectionLayer()->remove(selection);
    object->removeProperty(s.selection);
    selected_.erase(std::remove(selected_.begin(), selected_.end(), object), selected_.end());
    // The selection has left its layer, so the redraw does not bring it back, but it must still
    // exist for its area to be marked. That is why it is deleted last.
    if (redraw) {
      initReDraws();
      invalidateRegion(selection);
      reDrawViews(true);
    }
    // If the object is deselected between beginApply and endApply, its selection still carries an
    // apply record, which deleting the graphic alone would leave behind.
    freeApplyRecord(selection);
    delete selection;
  }
  // The hooks are told once the list and the property already show the new state, and between the
  // begin and end calls.
  callHooks(selectionHooks_, [=](ZamManagerSelectionHook* hook) { hook->objectSelectionChanged(object, selected); });
  closeSelectionChange();
}

void ZamManager::deSelectAll(bool redraw) {
  // A copy is walked because setSelected erases from selected_.
  std::vector<ZamGraphic*> objects = selected_;
  // From 10 objects on, one outer batch encloses the redraws of the single calls; with 9, each
  // call has just its own.
  bool batch = redraw && objects.size() >= 10;
  if (batch) initReDraws();
  openSelectionChange();
  for (ZamGraphic* object : objects) setSelected(object, false, redraw);
  closeSelectionChange();
  if (batch) reDrawViews(true);
}

void ZamManager::deleteSelections(bool redraw) {
  std::vector<ZamGraphic*> objects = selected_;
  if (redraw) initReDraws();
  for (ZamGraphic* object : objects) {
    // The selection's area and the layer are read before detachObject, while the object still has
    // both.
    if (redraw) invalidateRegion(getSelection(object));
    int layer = getLayer(object);
    detachObject(object, true, true);
    // While recording, the object goes to the command instead of being destroyed, so it must stay
    // alive here.
    if (recording_)
      addCommand(new ZamRemoveObjectCommand(this, layer, object));
    else
      destroyObject(object);
  }
  if (redraw) reDrawViews(true);
  contentsChanged();
}

// First half of a change, to be paired with endApply. The old area is marked now, since it can't
// be worked out once the object has changed. An object without a manager record gets no apply
// record, and endApply then does no more than mark its new area.
void ZamManager::beginApply(ZamGraphic* object, bool redraw) {
  ZamGraphic* selection = getSelection(object);
  if (redraw) {
    if (selection) invalidateRegion(selection);
    invalidateRegion(object);
  }
  ZamManagerObjectRecord* record = getObjectRecord(object);
  if (record == nullptr) return;
  // The selection is recorded as well, because its box may change with the object's. It lies in
  // the selection slot, not in the object's layer.
  if (selection) setApplyRecord(selection, selectionSlot());
  setApplyRecord(object, record->layer);
}

void ZamManager::endApply(ZamGraphic* object, bool redraw) {
  ApplyRecord* applied = applyRecordOf(object);
  if (applied == nullptr) {
    if (redraw) invalidateRegion(object);
    return;
  }
  if (deferred_) addDeferred(object);
  ZamGraphic* selection = getSelection(object);
  // The selection may be null, and one made by the applied function itself has no record; both
  // cases are passed over.
  for (ZamGraphic* changed : {selection, object}) {
    if (changed == nullptr) continue;
    ApplyRecord* before = applyRecordOf(changed);
    if (before == nullptr) continue;
    if (redraw) invalidateRegion(changed);
    ZamRect box;
    changed->boundingBox(box, nullptr);
    // An unchanged box leaves the layer's index right, so the layer is told only of a real move or
    // resize. For instance, a change of colour costs no index work.
    if (box != before->box)
      if (ZamManagerLayer* layer = getLayerObject(before->layer)) layer->objectMoved(changed);
    freeApplyRecord(changed);
  }
}

void ZamManager::applyToObject(ZamGraphic* object, ZamObjectFunction function, void* argument, bool redraw) {
  applyToObjects(std::vector<ZamGraphic*>{object}, function, argument, redraw);
}

// Leaves applying_ alone, so translateObject and reshapeObject can be used inside an applied
// function without the warning.
void ZamManager::doApplyToObject(ZamGraphic* object, ZamObjectFunction function, void* argument, bool redraw) {
  doApplyToObjects(std::vector<ZamGraphic*>{object}, function, argument, redraw);
}

void ZamManager::applyToObjects(const std::vector<ZamGraphic*>& objects, ZamObjectFunction function, void* argument,
                                bool redraw) {
  // Remembers whether this call raised the flag. A nested call warns, still does its work, and
  // leaves the flag for the outer call to clear.
  bool set = !applying_;
  if (applying_)
    ZamWarning("%s", display_->getMessage("&ZamMATOAlrIn"));
  else
    applying_ = true;
  doApplyToObjects(objects, function, argument, redraw);
  if (set) applying_ = false;
}

void ZamManager::doApplyToObjects(const std::vector<ZamGraphic*>& objects, ZamObjectFunction function, void* argument,
                                  bool redraw) {
  if (redraw) initReDraws();
  for (ZamGraphic* object : objects) {
    beginApply(object, redraw);
    function(object, argument);
    endApply(object, redraw);
  }
  contentsChanged();
  if (redraw) reDrawViews(true);
}

// Changes a whole layer at once: the objects leave the layer, the function runs a single time, and
// they are added back. The function may reshape them freely without beginApply, but must not
// delete them, because the same list is walked again afterwards.
void ZamManager::applyToObjects(int layer, void (*function)(ZamManager*, void*), void* argument, bool redraw) {
  bool set = !applying_;
  if (applying_)
    ZamWarning("%s", display_->getMessage("&ZamMATOAlrIn"));
  else
    applying_ = true;
  // A layer out of range means that the function is not called at all.
  if (layer >= 0 && layer < getNumLayers()) {
    ZamManagerLayer* target = layers_[std::size_t(layer)].get();
    // Copied before the layer is cleared, as it is the list from which the layer is filled again,
    // in the same order.
    std::vector<ZamGraphic*> objects = target->objects();
    if (redraw) initReDraws();
    // The layer's index is built again once the function has changed them.
    for (ZamGraphic* object : objects) {
      // Marks the old areas; the second loop marks the new ones, so both the places left and the
      // places taken are redrawn.
      if (redraw) invalidateRegion(object);
      if (ZamGraphic* selection = getSelection(object)) getSelectionLayer()->remove(selection);
    }
    target->clear(false);
    function(this, argument);
    for (ZamGraphic* object : objects) {
      target->add(object);
      if (ZamGraphic* selection = getSelection(object)) getSelectionLayer()->add(selection);
      if (redraw) invalidateRegion(object);
    }
    contentsChanged();
    if (redraw) reDrawViews(true);
  }
  if (set) applying_ = false;
}

namespace {

// Carries two numbers through the single untyped argument of a ZamObjectFunction.
struct Offset {
  std::int32_t dx, dy;
};

void translateByOffset(ZamGraphic* object, void* argument) {
  auto* offset = static_cast<Offset*>(argument);
  object->translate(offset->dx, offset->dy);
}

void reshapeToRect(ZamGraphic* object, void* argument) { object->reshape(*static_cast<ZamRect*>(argument)); }

}  // namespace

void ZamManager::translateObject(ZamGraphic* object, std::int32_t dx, std::int32_t dy, bool redraw) {
  // A local is enough, since the function has run by the time doApplyToObject returns.
  Offset offset{dx, dy};
  doApplyToObject(object, translateByOffset, &offset, redraw);
}

void ZamManager::reshapeObject(ZamGraphic* object, const ZamRect& rect, bool redraw) {
  // The argument is passed as a pointer to non-const, so the caller's rectangle is copied rather
  // than cast.
  ZamRect target = rect;
  doApplyToObject(object, reshapeToRect, &target, redraw);
}

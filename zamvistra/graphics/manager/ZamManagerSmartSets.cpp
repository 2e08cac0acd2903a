// ZamManager: the smart sets of a manager.
#include "zamvistra/display/messages/ZamErrorHandler.h"
#include "zamvistra/graphics/ZamGraphic.h"
#include "zamvistra/graphics/internal/ZamManagerCommands.h"
#include "zamvistra/graphics/internal/ZamSmartSet.h"
#include "zamvistra/graphics/manager/ZamManager.h"

#include <algorithm>
#include <string>

namespace {

bool holds(const std::vector<ZamSmartSet*>& sets, const ZamSmartSet* set) {
  return std::find(sets.begin(), sets.end(), set) != sets.end();
}

}  // namespace

// Takes the set's members into the manager, enters their names and lists the set. A set that is
// already listed may be given again: its new members are added, and it is not listed twice.
bool ZamManager::addSmartSet(ZamSmartSet* set, bool redraw) {
  if (set == nullptr) return false;
  if (set->getName() == nullptr) {
    ZamError("ZamManager::addSmartSet: SmartSet must have a name");
    return false;
  }
  const std::vector<ZamGraphic*> members = set->getObjects();
  // The whole set is checked before anything changes, so a refusal leaves the manager as it was. A
  // member without holder passes and is added below.
  for (ZamGraphic* member : members)
    if (member->getHolder() != nullptr && !isManaged(member)) {
      ZamError("ZamManager::addSmartSet: objects located in another manager");
      return false;
    }
  std::vector<ZamGraphic*> added;
  for (ZamGraphic* member : members) {
    if (!isManaged(member)) {
      addObject(member, false, -1);
      if (!isManaged(member)) continue;
      added.push_back(member);
    } else if (const char* own = set->getMemberName(member)) {
      // Known by its set name from now on.
      auto found = names_.find(own);
      // The name may belong to a different object, whose entry has to stay.
      if (found != names_.end() && found->second == member) names_.erase(found);
    }
    const char* name = member->getName();
    // A name already taken keeps its first owner; the member is then in the manager but not found
    // by that name.
    if (name != nullptr && name[0] != '\0' && names_.find(name) == names_.end()) names_[name] = member;
  }
  if (redraw && !added.empty()) {
    initReDraws();
    for (ZamGraphic* member : added) invalidateRegion(member);
    reDrawViews(true);
  }
  if (!holds(smartSets_, set)) smartSets_.push_back(set);
  return true;
}

// The set is taken off the list but not deleted, unlike in leaveSmartSet when the last member
// goes.
void ZamManager::removeSmartSet(ZamSmartSet* set) {
  if (!holds(smartSets_, set)) return;
  for (ZamGraphic* member : set->getObjects()) {
    // The entry under the set name goes first, because the member answers to its own name once it
    // has left the set.
    if (const char* name = member->getName()) {
      auto found = names_.find(name);
      if (found != names_.end() && found->second == member) names_.erase(found);
    }
    set->removeObject(member, false);
    const char* own = member->getName();
    if (own == nullptr || !isManaged(member)) continue;
    if (names_.find(own) == names_.end())
      names_[own] = member;
    else
      member->setName(nullptr);  // another object answers to it
  }
  smartSets_.erase(std::find(smartSets_.begin(), smartSets_.end(), set));
}

ZamSmartSet* ZamManager::duplicateSmartSet(ZamSmartSet* set, std::int32_t dx, std::int32_t dy) {
  if (set == nullptr) return nullptr;
  // Sources and copies are matched by index, so this relies on the copied set keeping the order of
  // its members.
  const std::vector<ZamGraphic*> sources = set->getObjects();
  ZamSmartSet* copy = set->copy();
  const std::vector<ZamGraphic*> copies = copy->getObjects();
  for (std::size_t i = 0; i < copies.size(); ++i)
    // Inside a redraw batch (a duplication of the selection) the copies join it.
    if (i >= sources.size() ||
        !addDuplicate(sources[i], copies[i], dx, dy, reDrawLevel_ > 0, "ZamManager::duplicateSmartSet"))
      copy->removeObject(copies[i], true);
  // Copies whose source is not managed have been dropped. Three members with one unmanaged give a
  // set of two; with none managed, the empty set is deleted and null returned.
  if (copy->getCardinal() == 0) {
    delete copy;
    return nullptr;
  }
  smartSets_.push_back(copy);
  return copy;
}

// Puts the copy in the source's layer, gives it the same interactor and moves the selection from
// source to copy. It returns false before touching either one if the source has no layer here.
bool ZamManager::addDuplicate(ZamGraphic* source, ZamGraphic* copy, std::int32_t dx, std::int32_t dy, bool redraw,
                              const char* operation) {
  int layer = isManaged(source) ? getLayerOf(source) : -1;
  if (layer < 0) {
    ZamWarning("%s: object not found", operation);
    return false;
  }
  setSelected(source, false, redraw);
  // Moved before it is added, so the layer takes it in at its final place.
  copy->translate(dx, dy);
  addObject(copy, redraw, layer);
  setObjectInteractor(copy, getObjectInteractor(source));
  setSelected(copy, true, redraw);
  if (recording_) addCommand(new ZamAddObjectCommand(this, layer, copy));
  return true;
}

// Does nothing for a set that this manager does not list. When the last member leaves, the set is
// deleted, so pointers to it must not be used after this call.
void ZamManager::leaveSmartSet(ZamGraphic* object) {
  ZamSmartSet* set = ZamSmartSet::of(object);
  if (set == nullptr || !holds(smartSets_, set)) return;
  set->removeObject(object, false);
  if (set->getCardinal() != 0) return;
  smartSets_.erase(std::find(smartSets_.begin(), smartSets_.end(), set));
  delete set;
}

// The smart sets of a container.
#include "zamvistra/graphics/ZamContainer.h"

#include "zamvistra/display/messages/ZamErrorHandler.h"
#include "zamvistra/display/messages/ZamMessageReport.h"
#include "zamvistra/graphics/ZamGraphic.h"
#include "zamvistra/graphics/internal/ZamSmartSet.h"

#include <algorithm>

// The checks come before the set is stored, so a refused set leaves the list unchanged. Members
// without a holder are accepted. A set already listed is not stored twice, yet it is redrawn and
// answered with true.
bool ZamContainer::addSmartSet(ZamSmartSet* set, bool redraw) {
  if (set == nullptr) return false;
  if (set->getName() == nullptr) {
    ZamReportError(getDisplay(), "&ZamMsg020004", "ZamContainer::addSmartSet: The smart set has no name");
    return false;
  }
  for (ZamGraphic* member : set->getObjects())
    if (member->getHolder() != nullptr && member->getHolder() != &holder_) {
      ZamReportError(getDisplay(), "&ZamMsg020005",
                     "ZamContainer::addSmartSet: A member of the smart set belongs to another container");
      return false;
    }
  if (std::find(smartSets_.begin(), smartSets_.end(), set) == smartSets_.end()) smartSets_.push_back(set);
  if (redraw) {
    initReDraws();
    for (ZamGraphic* member : set->getObjects())
      if (member->getHolder() == &holder_) invalidateObject(member);
    reDrawView();
  }
  return true;
}

// Only forgets the set, which stays alive, unlike in deleteSmartSets. An unknown set changes
// nothing.
void ZamContainer::removeSmartSet(ZamSmartSet* set) {
  smartSets_.erase(std::remove(smartSets_.begin(), smartSets_.end(), set), smartSets_.end());
}

// The list is emptied before the first delete, so a set that calls removeSmartSet while dying
// cannot disturb the vector being walked.
void ZamContainer::deleteSmartSets() {
  std::vector<ZamSmartSet*> sets;
  sets.swap(smartSets_);
  for (ZamSmartSet* set : sets) delete set;
}

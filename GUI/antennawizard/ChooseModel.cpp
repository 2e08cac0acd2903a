/*
 * Sets and reads the wizard's choice of antenna kind through the "AntModel" selector, looked up by
 * name at each call, so no choice is stored here. The ITU-R choice is selected from construction
 * on.
 */
#include "GUI/antennawizard/ChooseModel.h"

#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/gadgets/ZamSelector.h"

ChooseModel::ChooseModel(ZamAbstractView* parent, const ZamRect* rect) : GChooseModel(parent, rect) { select(kUitr); }

void ChooseModel::select(std::int16_t index) {
  auto* selector = dynamic_cast<ZamSelector*>(getObject("AntModel"));
  if (selector == nullptr) return;
  const auto& members = selector->getObjects();
  // An index outside the members, such as -1, leaves the choice as it was.
  if (index >= 0 && std::size_t(index) < members.size())
    selector->selectAndRedraw(members[std::size_t(index)], nullptr, this);
}

std::int16_t ChooseModel::getSelection() const {
  auto* selector = dynamic_cast<ZamSelector*>(getObject("AntModel"));
  return selector != nullptr ? selector->getSelectedIndex() : std::int16_t(-1);
}

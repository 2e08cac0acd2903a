/*
 * Turns mnemonics, arrow keys and button presses on a selector into a change of its selected
 * member. handleEvent finds the candidate, by mnemonic, by stepping or by the point pressed, and
 * passes it to choose. There an insensitive or already selected member is refused; otherwise the
 * selector is updated and redrawn before fire runs the callback, which therefore sees the new
 * selection.
 */
#include "zamvistra/gadgets/internal/ZamSelectorInteractor.h"

#include "zamvistra/display/drawing/ZamTransformer.h"
#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/gadgets/ZamGadgetContainer.h"
#include "zamvistra/gadgets/ZamSelector.h"
#include "zamvistra/graphics/ZamGraphicHolder.h"

namespace {

bool isArrow(std::uint16_t key) {
  return key == ZamKeyUpArrow || key == ZamKeyLeftArrow || key == ZamKeyDownArrow || key == ZamKeyRightArrow;
}

}  // namespace

ZamViewInteractor* ZamSelectorInteractor::instance() {
  static ZamSelectorInteractor shared;
  return &shared;
}

void ZamSelectorInteractor::fire(ZamSelector* selector) {
  if (selector->getHolder() == nullptr) return;
  ZamGraphicHolder::callObjectCallback(ZamGraphicSymbols::get().genericCallback, selector);
}

bool ZamSelectorInteractor::choose(ZamSelector* selector, ZamGraphic* member, ZamContainer* container,
                                   const ZamTransformer* transformer) {
  // The member is null when a press hits no member.
  if (member == nullptr || member == selector->getSelected() || !member->isSensitive()) return false;
  selector->selectAndRedraw(member, transformer, container);
  fire(selector);
  return true;
}

bool ZamSelectorInteractor::step(ZamSelector* selector, int direction, ZamContainer* container,
                                 const ZamTransformer* transformer) {
  const auto& members = selector->getObjects();
  auto n = int(members.size());
  if (n == 0) return true;
  int start = selector->getSelectedIndex();
  // With nothing selected, the walk starts one place before its first candidate: forward tries
  // member 0 first, backward the last one.
  if (start < 0) start = direction > 0 ? n - 1 : 0;
  // Insensitive members are passed over until the walk comes back.
  int i = start;
  do {
    // Adding n keeps the remainder from going negative: stepping back from 0 among 4 members gives
    // 3. If no other member is sensitive the walk ends at its start, and choose then decides about
    // that one.
    i = (i + direction + n) % n;
  } while (i != start && !members[std::size_t(i)]->isSensitive());
  choose(selector, members[std::size_t(i)], container, transformer);
  return true;
}

bool ZamSelectorInteractor::handleEvent(ZamGraphic* object, ZamEvent& event, ZamContainer* container,
                                        const ZamTransformer* transformer) {
  auto* selector = dynamic_cast<ZamSelector*>(object);
  if (selector == nullptr) return false;
  // Mnemonics are tried before the event type is looked at, and a match is consumed even when
  // choose refuses the member.
  if (ZamGraphic* member = selector->findMnemonicMember(event)) {
    if (auto* panel = dynamic_cast<ZamGadgetContainer*>(container)) panel->setFocus(selector, true);
    choose(selector, member, container, transformer);
    return true;
  }
  switch (event.type) {
    case ZamKeyDown:
      if (!isArrow(event.detail)) return false;
      return step(selector, event.detail == ZamKeyUpArrow || event.detail == ZamKeyLeftArrow ? -1 : 1, container,
                  transformer);
    case ZamKeyUp:
      return isArrow(event.detail);
    case ZamButtonDown: {
      ZamPoint view{event.x, event.y}, point = view;
      if (transformer != nullptr) transformer->inverse(point);
      choose(selector, selector->firstContains(point, view, transformer), container, transformer);
      return true;
    }
    case ZamButtonUp:
    case ZamButtonDragged:
      return true;
    default:
      return false;
  }
}

// A window walked from the keyboard alone: Tab and Shift+Tab typed as a user types them,
// where the keyboard is after each key, and which gadgets of the window could take it.
#pragma once

#include "GUI/TypedKeys.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/gadgets/ZamGadgetContainer.h"
#include "zamvistra/gadgets/ZamMessageLabel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace keyboard {

// A gadget by its name, or by its label in quotes when it has none ("'Aide'").
inline std::string nameOf(ZamGraphic* gadget) {
  if (gadget->getName() != nullptr) return gadget->getName();
  const auto* label = dynamic_cast<const ZamMessageLabel*>(gadget);
  return std::string("'") + (label != nullptr && label->getLabel() != nullptr ? label->getLabel() : "?") + "'";
}

// The gadget with the keyboard, in whichever panel of the window has it; "-" for none.
inline std::string at(ZamDisplay* display) {
  auto* panel = dynamic_cast<ZamGadgetContainer*>(display->getFocusView());
  ZamGraphic* focus = panel != nullptr ? panel->getFocus() : nullptr;
  return focus != nullptr ? nameOf(focus) : "-";
}

// Every gadget that Tab could give the keyboard to now, in the panel and in each panel shown
// inside it.
inline void collectTakers(ZamAbstractView* view, std::set<std::string>& takers) {
  if (auto* panel = dynamic_cast<ZamGadgetContainer*>(view))
    for (ZamGraphic* object : panel->getObjects())
      if (panel->isFocusEligible(object)) takers.insert(nameOf(object));
  for (ZamAbstractView* inside : view->getChildren())
    if (inside->isViewable()) collectTakers(inside, takers);
}

inline std::set<std::string> takers(ZamAbstractView* window) {
  std::set<std::string> found;
  collectTakers(window, found);
  return found;
}

// Tab goes round the ring twice in its order from wherever the keyboard is, back to where it
// began (so that a panel entered again is entered at its first gadget, not at the one it had
// last); Shift+Tab then goes round twice the other way. Every gadget that could take the
// keyboard is on the ring, but those the window's order leaves out.
inline void expectRound(ZamDisplay* display, ZamAbstractView* window, const std::vector<std::string>& ring,
                        const std::set<std::string>& leftOut = {}) {
  std::set<std::string> expected(ring.begin(), ring.end());
  expected.insert(leftOut.begin(), leftOut.end());
  EXPECT_EQ(takers(window), expected) << "the gadgets that can take the keyboard";
  const std::string start = at(display);
  const auto from = std::find(ring.begin(), ring.end(), start);
  ASSERT_NE(from, ring.end()) << "the keyboard starts on " << start;
  const std::size_t first = std::size_t(from - ring.begin());
  std::vector<std::string> forward, backward, wanted, wantedBack;
  constexpr std::size_t kRounds = 2;
  for (std::size_t i = 1; i <= kRounds * ring.size(); ++i) {
    typed::type(plat::kKeyTab);
    forward.push_back(at(display));
    wanted.push_back(ring[(first + i) % ring.size()]);
  }
  for (std::size_t i = 1; i <= kRounds * ring.size(); ++i) {
    typed::type(plat::kKeyTab, {plat::kKeyShift});
    backward.push_back(at(display));
    wantedBack.push_back(ring[(first + kRounds * ring.size() - i) % ring.size()]);
  }
  EXPECT_EQ(forward, wanted) << "Tab";
  EXPECT_EQ(backward, wantedBack) << "Shift+Tab";
}

}  // namespace keyboard

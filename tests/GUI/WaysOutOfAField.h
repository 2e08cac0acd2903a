// The ways a user leaves a field of a link editor's step once a value is typed in it, each
// made as the user makes it, through the window system's queue: Tab and Shift+Tab, a
// click on another gadget of the step, Return (which the editor gives to "Suivant"), and
// the editor's buttons "Suivant", "Pr\xE9c\xE9dent" and "Valider", each clicked or by its
// letter with Alt. A value typed counts however the field is left.
#pragma once

#include "DrawnPanel.h"
#include "GuiDisplay.h"
#include "TypedKeys.h"
#include "GUI/common/Wizard.h"
#include "GUI/linkeditor/LinkEditor.h"

#include <gtest/gtest.h>

namespace ways_out {

struct Way {
  const char* name;
  int key;             // a key typed, or 0
  int held;            // the key held with it, or 0
  const char* button;  // a button of the editor clicked, or none
};

inline const Way kWays[] = {
    {"Tab", plat::kKeyTab, 0, nullptr},
    {"Shift+Tab", plat::kKeyTab, plat::kKeyShift, nullptr},
    {"a click elsewhere in the step", 0, 0, nullptr},
    {"Return", plat::kKeyReturn, 0, nullptr},
    {"Suivant clicked", 0, 0, "NextBtn"},
    {"Pr\351c\351dent clicked", 0, 0, "PrevBtn"},
    {"Valider clicked", 0, 0, "TerminateBtn"},
    {"Alt+S", 'S', plat::kKeyMenu, nullptr},
    {"Alt+P", 'P', plat::kKeyMenu, nullptr},
    {"Alt+V", 'V', plat::kKeyMenu, nullptr},
};

inline void clickOn(GuiDisplay& d, ZamGadgetContainer* panel, ZamGraphic* gadget) {
  ASSERT_NE(gadget, nullptr);
  ZamRect box;
  gadget->boundingBox(box, nullptr);
  // Never a double click with the click before.
  d.wait(1000);
  drawn::clickAt(panel, box.x + int(box.width) / 2, box.y + int(box.height) / 2);
}

// Leaves the field that has the keyboard; elsewhere: the gadget of the step a click goes to.
// The antenna wizard's steps are left by the same buttons and letters.
inline void leave(GuiDisplay& d, Wizard& editor, const Way& way, const char* elsewhere) {
  if (way.button != nullptr)
    clickOn(d, &editor, editor.getObject(way.button));
  else if (way.key == 0)
    clickOn(d, editor.stepPanel(), editor.stepPanel()->getObject(elsewhere));
  else if (way.held != 0)
    typed::type(way.key, {way.held});
  else
    typed::type(way.key);
}

// The editor, left at another step, brought back to the step by its buttons; false when
// it was closed.
inline bool backTo(LinkEditor& editor, int step) {
  if (!static_cast<ZamView&>(editor).isVisible()) return false;
  while (editor.getStep() > step) editor.onPrev(nullptr);
  while (editor.getStep() < step) editor.onNext(nullptr);
  return true;
}

}  // namespace ways_out

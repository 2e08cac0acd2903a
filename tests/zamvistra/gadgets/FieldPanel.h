// A gadget panel with one text field (or number field) holding the focus,
// keys sent to it by code, and counts of its callbacks and of the bell.
#pragma once

#include "GadgetPanel.h"
#include "platform/headless/HeadlessBackend.h"
#include "zamvistra/gadgets/ZamGadgetModule.h"
#include "zamvistra/gadgets/fields/ZamTextField.h"

#include <vector>

struct FieldPanel : GadgetPanel {
  struct Key {
    std::uint16_t code;
    std::uint16_t modifiers;
  };

  FieldPanel() { ZamGadgetModuleInit(); }

  // Adds the field and gives it the focus; no callback counted yet.
  template <typename Field>
  Field* place(Field* field, const char* name = "field") {
    panel->addObject(name, field, false);
    field->addCallback(ZamGraphicSymbols::get().genericCallback, countMain);
    field->addCallback(ZamGraphicSymbols::get().secondaryCallback, countChange);
    panel->setFocus(field);
    mainCalls() = changeCalls() = 0;
    return field;
  }
  void type(const std::vector<Key>& keys) {
    for (const Key& k : keys) key(k.code, k.modifiers);
  }
  void typeText(const char* text) {
    for (const char* c = text; *c; ++c) key(std::uint16_t(static_cast<unsigned char>(*c)));
  }
  static int beeps() { return plat::headlessBackend()->beeps(); }
  static int& mainCalls() {
    static int count = 0;
    return count;
  }
  static int& changeCalls() {
    static int count = 0;
    return count;
  }
  static void countMain(ZamGraphic*, ZamWord) { ++mainCalls(); }
  static void countChange(ZamGraphic*, ZamWord) { ++changeCalls(); }
};

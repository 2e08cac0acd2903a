// What the tests of the station and IR5 editors share: a headless display, a scratch
// directory for the catalogue files, the settings put back afterwards, and the message
// dialogs they answer recorded.
#pragma once

#include "GuiDisplay.h"
#include "model/Settings.h"
#include "platform/LockedDirectory.h"
#include "platform/ScratchDirectory.h"
#include "platform/UnprivilegedChild.h"
#include "zamvistra/gadgets/ZamButton.h"
#include "zamvistra/gadgets/ZamGadgetContainer.h"
#include "zamvistra/gadgets/ZamMessageLabel.h"
#include "zamvistra/gadgets/ZamSelector.h"
#include "zamvistra/gadgets/fields/ZamNumberField.h"
#include "zamvistra/gadgets/fields/ZamSpinBox.h"
#include "zamvistra/gadgets/fields/ZamTextField.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// An editor with its help pages recorded instead of opened.
template <typename Dialog, typename Catalogue>
struct HelpRecordingEditor : Dialog {
  HelpRecordingEditor(Catalogue& catalogue, ZamDisplay* display) : Dialog(catalogue, display) {}
  void showHelp(const char* page) override { helps.push_back(page); }
  std::vector<std::string> helps;
};

struct CatalogueEditorFixture {
  CatalogueEditorFixture() : saved(theSettings()) {}
  ~CatalogueEditorFixture() { theSettings() = saved; }

  // The editor made larger by (wider, taller) from its panel's size: its sheet keeps its
  // top left corner and takes all the room gained.
  template <typename Editor>
  static void expectSheetGrows(Editor& editor, std::uint32_t width, std::uint32_t height) {
    constexpr std::uint32_t wider = 150, taller = 120;
    ZamRect before;
    editor.sheet()->boundingBox(before, nullptr);
    editor.resize(width + wider, height + taller);
    ZamDispatchPending();
    ZamRect after;
    editor.sheet()->boundingBox(after, nullptr);
    EXPECT_EQ(after.x, before.x);
    EXPECT_EQ(after.y, before.y);
    EXPECT_EQ(after.right(), before.right() + std::int32_t(wider));
    EXPECT_EQ(after.bottom(), before.bottom() + std::int32_t(taller));
  }

  // A message dialog answered with apply (or cancel); its text and title recorded.
  struct Shown {
    std::string message, title;
  };
  static void answer(Shown& shown, bool apply = true) {
    auto record = [&shown](ZamView* view) {
      auto* dialog = dynamic_cast<ZamGadgetContainer*>(view);
      ASSERT_NE(dialog, nullptr);
      auto* label = dynamic_cast<ZamMessageLabel*>(dialog->getObject("title"));
      shown.message = label != nullptr ? label->getLabel() : "";
      shown.title = dialog->getTitle();
    };
    if (apply)
      ZamModalScript::pushApply(record);
    else
      ZamModalScript::pushCancel(record);
  }

  // Presses OK while the editor is shown, the error dialog that follows answered and
  // recorded; true when the editor stayed open.
  template <typename Editor>
  static bool applyWhileShown(Editor& editor, Shown& error) {
    bool stillOpen = false;
    ZamModalScript::pushCancel([&](ZamView*) {
      editor.onApply(nullptr);
      stillOpen = editor.isViewable();
    });
    answer(error);
    editor.get();
    return stillOpen;
  }

  // The text of a number field inside a spin box, or of a text field, as typed.
  static void type(ZamGadgetContainer* panel, const char* name, const char* text, int index = 0) {
    ZamGraphic* object = panel->getObject(name);
    if (auto* box = dynamic_cast<ZamSpinBox*>(object)) object = box->getObject(std::size_t(index));
    auto* field = dynamic_cast<ZamTextField*>(object);
    ASSERT_NE(field, nullptr) << name;
    field->setLabel(text, false);
  }
  static std::string text(ZamGadgetContainer* panel, const char* name, int index = 0) {
    ZamGraphic* object = panel->getObject(name);
    if (auto* box = dynamic_cast<ZamSpinBox*>(object)) object = box->getObject(std::size_t(index));
    if (auto* label = dynamic_cast<ZamMessageLabel*>(object)) return label->getLabel();
    auto* field = dynamic_cast<ZamTextField*>(object);
    return field != nullptr ? field->getLabel() : "";
  }
  static void choose(ZamGadgetContainer* panel, const char* selector, int index) {
    auto* set = dynamic_cast<ZamSelector*>(panel->getObject(selector));
    ASSERT_NE(set, nullptr) << selector;
    set->setSelected(set->getObjects()[std::size_t(index)]);
  }
  static int chosen(ZamGadgetContainer* panel, const char* selector) {
    auto* set = dynamic_cast<ZamSelector*>(panel->getObject(selector));
    return set != nullptr ? set->getSelectedIndex() : -2;
  }
  static std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  GuiDisplay d;
  ScratchDirectory files;
  Settings saved;
};

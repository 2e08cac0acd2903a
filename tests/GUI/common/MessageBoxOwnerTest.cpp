// Every message and question box of the program belongs to the window it speaks for: the
// window system keeps an owned window above its owner, and a window manager keeps a box
// transient for its owner above it, so a click on the owner never sends the box under it.
#include "GUI/GuiDisplay.h"
#include "GUI/antennawizard/DiagramFileError.h"
#include "GUI/catalogues/DatabaseErrorDialog.h"
#include "GUI/common/AntErrorDialog.h"
#include "GUI/common/AntQuestionDialog.h"
#include "GUI/common/FieldCheck.h"
#include "GUI/common/InputErrorDialog.h"
#include "platform/WindowSystem.h"
#include "zamvistra/gadgets/ZamGadgetContainer.h"
#include "zamvistra/gadgets/fields/ZamNumberField.h"

#include <functional>
#include <memory>

namespace {

// The owner a box shown by the call got, when it was shown.
plat::WindowHandle ownerOfTheBox(const std::function<void()>& show) {
  plat::WindowHandle owner = 1;
  ZamModalScript::pushApply([&owner](ZamView* view) { owner = plat::windowSystem().owner(view->getSystemView()); });
  show();
  return owner;
}

}  // namespace

TEST(MessageBoxOwnerTest, EveryBoxBelongsToTheWindowItSpeaksFor) {
  GuiDisplay d;
  ZamDisplay* display = d.display.get();
  // A dialog whose step is a panel of its own inside it, as the wizards' steps are.
  ZamGadgetContainer window(display, "Wizard", "Assistant", ZamRect{100, 100, 400, 300}, 0, true, 0);
  auto* step = new ZamGadgetContainer(&window, ZamRect{10, 10, 300, 200}, true);
  auto* field = new ZamNumberField(display, 0, ZamRect{10, 10, 80, 24}, 2);
  field->setIntBounds(1, 100);
  field->setLabel("0");
  step->addObject("nbParams", field, false);
  const plat::WindowHandle expected = plat::windowSystem().root(window.getSystemView());
  ASSERT_NE(expected, 0u);

  struct Case {
    const char* name;
    std::function<void()> show;
  };
  const Case cases[] = {
      {"a refused field of a step", [&] { checkIntField(step, field, "entre %d et %d", -1, true); }},
      {"an input error", [&] { InputErrorDialog(display, "Erreur", &window).get(); }},
      {"an error", [&] { AntErrorDialog::show(step, "Erreur", "Erreur de saisie"); }},
      {"a catalogue error", [&] { DatabaseErrorDialog(display, step, 50, 2, "/data/ir5").get(); }},
      {"a diagram file error",
       [&] { std::unique_ptr<AntErrorDialog>(makeDiagramFileErrorDialog(display, step, 4, "d.ant"))->get(); }},
      {"a question", [&] { AntQuestionDialog::ask(step, "Question ?", "Demande de confirmation"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ownerOfTheBox(c.show), expected);
  }
}

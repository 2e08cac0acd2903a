// The toolkit's dialog test display (a fresh headless screen with a manual clock, the
// toolkit's reports caught and the modal windows answered from a script), with the
// model's message and exit hooks recording instead of ending the test.
#pragma once

#include "zamvistra/gadgets/DialogPanel.h"
#include "zamvistra/gadgets/ZamGadgetContainer.h"
#include "zamvistra/gadgets/ZamMessageLabel.h"
#include "zamvistra/menus/ZamMenuModule.h"
#include "zamvistra/menus/matrix/ZamMatrixModule.h"

#include <string>
#include <vector>

struct GuiDisplay : DialogDisplay {
  GuiDisplay() {
    ZamMenuModuleInit();
    ZamMatrixModuleInit();
    hooks() = Hooks{};
    setToolkitHooksForTest();
  }
  ~GuiDisplay() { restoreToolkitHooks(); }
  // What the model asked of the toolkit.
  struct Hooks {
    std::vector<std::string> prints;
    std::vector<int> exits;
  };
  static Hooks& hooks() {
    static Hooks recorded;
    return recorded;
  }
  // The titles of the modal windows opened so far.
  static std::vector<std::string> openedTitles() {
    std::vector<std::string> titles;
    for (const ZamModalScript::Opened& opened : ZamModalScript::opened()) titles.push_back(opened.title);
    return titles;
  }
  // Answers the next message dialog ("OK", or "Annuler" for a question when not yes) and
  // keeps its message.
  static void answerMessage(std::string& message, bool yes = true) {
    auto keep = [&message](ZamView* view) {
      message = static_cast<ZamMessageLabel*>(static_cast<ZamGadgetContainer*>(view)->getObject("title"))->getLabel();
    };
    if (yes)
      ZamModalScript::pushApply(keep);
    else
      ZamModalScript::pushCancel(keep);
  }

 private:
  static void setToolkitHooksForTest();
  static void restoreToolkitHooks();
};

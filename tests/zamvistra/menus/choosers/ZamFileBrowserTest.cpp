/*
 * Drives the file browser without a user, through the platform's dialog and the toolkit's own, and
 * checks that both give the same results. Tests queue answers in ZamModalScript and then call
 * get(), which uses them up in order; an answer can carry a function that looks at the view while
 * it is open. The queue, the platform's dialog handler and the option variable with its remembered
 * reading are shared by the whole process, so a test must not leave anything behind in them.
 * Expected paths are built from a scratch tree made for the test.
 */
#include "zamvistra/menus/choosers/ZamFileBrowser.h"

#include "platform/FileSystem.h"
#include "platform/ScratchDirectory.h"
#include "zamvistra/gadgets/DialogPanel.h"
#include "zamvistra/gadgets/ZamGadgetContainer.h"
#include "zamvistra/gadgets/lists/ZamStringList.h"
#include "zamvistra/menus/choosers/ZamFileSelector.h"
#include "zamvistra/menus/internal/ZamFileDialogHook.h"
#include "zamvistra/menus/internal/ZamOptionMenu.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

// The option variable set for one test, the process's reading of it
// forgotten before and after.
struct OptionVariable {
  // A null value removes the variable, so a setting inherited from the shell cannot decide the
  // result. The object must exist before the first browser of the test, because the value is read
  // once and then remembered.
  explicit OptionVariable(const char* value) {
    ZamFileBrowser::forgetProcessOption();
    if (value)
      setenv("ZAMFILEBROWSEROPTIONS", value, 1);
    else
      unsetenv("ZAMFILEBROWSEROPTIONS");
  }
  // The variable is removed, not put back to what it was before the test. Forgetting comes last,
  // so that the next reading finds it unset.
  ~OptionVariable() {
    unsetenv("ZAMFILEBROWSEROPTIONS");
    ZamFileBrowser::forgetProcessOption();
  }
};

// Each level holds one .lsn and one .txt file with names of their own, so a list of names tells
// both which folder is open and which filter is in force.
struct BrowsedLinkTree {
  BrowsedLinkTree() {
    for (const char* name : {"paris.lsn", "notes.txt", "sub/lyon.lsn", "sub/plan.txt"}) dir.write(name, "x");
  }
  // Without a name this is the scratch folder with a slash at its end, the form in which the tests
  // give a starting directory.
  std::string path(const std::string& name = "") const { return dir.path() + "/" + name; }
  ScratchDirectory dir;
};

// Patterns and descriptions are matched by index, and their number is passed separately as 2.
// Index 0 hides the .txt files and index 1 shows everything.
const char* const kBrowserPatterns[] = {"*.lsn", "*.*"};
const char* const kBrowserDescriptions[] = {"Liaison (*.lsn)", "*.*"};

// The errors reported, without the warnings (the "motif" look lends its
// gadgets the handlers of another look, with a warning).
Names errorLinesOf(const std::vector<std::string>& lines) {
  Names errors;
  // A search by rfind that starts at position 0 can match only at the start of the line, so an
  // "E:" further on in a warning is not counted.
  for (const std::string& line : lines)
    if (line.rfind("E:", 0) == 0) errors.push_back(line);
  return errors;
}

// Returns the labels in the order of the list. A view that is not a file selector gives an empty
// result, so the comparison fails in the test and nothing is read through a null pointer.
Names fileNames(ZamView* view) {
  Names names;
  auto* chooser = dynamic_cast<ZamFileSelector*>(view);
  ZamStringList* list = chooser ? chooser->fileList() : nullptr;
  for (std::uint16_t i = 0; list != nullptr && i < list->count(); ++i) names.emplace_back(list->getLabel(i));
  return names;
}

}  // namespace

TEST(ZamFileBrowserTest, SeveralPatternsInParenthesesBecomeOneListForThePlatformDialog) {
  struct Case {
    const char* pattern;
    const char* system;
  } cases[] = {
      {"(*.lsn|*.txt)", "*.lsn;*.txt"}, {"(a|b|c)", "a;b;c"}, {"*.lsn", "*.lsn"}, {"*.*", "*.*"}, {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    // The parentheses go and each bar becomes a semicolon: "(a|b|c)" gives "a;b;c". A single
    // pattern passes unchanged.
    EXPECT_EQ(ZamFileBrowser::systemPattern(c.pattern), c.system);
    // And back, for the toolkit's chooser behind the platform's dialog.
    std::string back = ZamFileDialogHook::chooserPattern(c.system);
    // Only a list gets its parentheses back: "*.lsn;*.txt" returns as "(*.lsn|*.txt)", while
    // "*.lsn" stays bare. The bar in the first form tells which result to expect.
    EXPECT_EQ(back, std::string(c.pattern).find('|') != std::string::npos ? c.pattern : c.system);
  }
}

// With the variable unset, looks 1 and 2 take the platform's dialog and look 0 the toolkit's. A
// variable naming a dialog overrules the look, whatever its letter case, and USEDEFAULT hands the
// choice back to the look.
TEST(ZamFileBrowserTest, TheOptionVariableAndTheLookChooseTheDialog) {
  struct Case {
    const char* variable;
    int look;
    bool system;
  } cases[] = {
      {nullptr, 2, true},
      {nullptr, 1, true},
      {nullptr, 0, false},
      {"UseAlwaysSystemDialog", 0, true},
      {"usealwayssystemdialog", 0, true},
      {"UseAlwaysVistraDialog", 2, false},
      {"USEDEFAULT", 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.variable ? c.variable : "(unset)") + " look " + std::to_string(c.look));
    DialogDisplay d;
    // Made anew in each round: the reading remembered from one row would otherwise decide the next
    // one too.
    OptionVariable variable(c.variable);
    d.useLook(c.look);
    ZamFileBrowser browser(d.display.get(), 0, nullptr, 0, nullptr, nullptr);
    EXPECT_EQ(browser.usesSystemDialog(), c.system);
    EXPECT_TRUE(errorLinesOf(d.errors.lines).empty());
    // A fixed option wins over the variable and the look.
    browser.setOption(c.system ? ZamFileBrowser::kUseToolkitDialog : ZamFileBrowser::kUseSystemDialog);
    // The option set is the opposite of what the row gave, so this cannot pass by leaving the
    // earlier choice in place.
    EXPECT_EQ(browser.usesSystemDialog(), !c.system);
  }
}

TEST(ZamFileBrowserTest, ABadOptionIsReportedOnceAndChangesNothing) {
  DialogDisplay d;
  // The value lacks the "o" of "Dialog", so it matches no known name. With look 0 the default is
  // the toolkit's dialog, which tells it apart from the choice the misspelt name resembles.
  OptionVariable variable("UseAlwaysSystemDialg");
  d.useLook(0);
  ZamFileBrowser first(d.display.get(), 0, nullptr, 0, nullptr, nullptr);
  // A second browser in the same process must add no second report, since the value has already
  // been read.
  ZamFileBrowser second(d.display.get(), 0, nullptr, 0, nullptr, nullptr);
  EXPECT_FALSE(first.usesSystemDialog()) << "a misspelt value counts as the default";
  Names errors = errorLinesOf(d.errors.lines);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Bad value UseAlwaysSystemDialg"), std::string::npos);
  // 7 is no known option: it is reported and dropped, and the browser keeps the one it had.
  first.setOption(7);
  EXPECT_EQ(first.getOption(), ZamFileBrowser::kUseDefault);
  EXPECT_FALSE(first.usesSystemDialog());
  errors = errorLinesOf(d.errors.lines);
  // The display's error lines add up over the test, so the new report stands at index 1, behind
  // the one about the variable.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[1], "E:Option 7 is not valid.");
}

TEST(ZamFileBrowserTest, EachDialogOpensWhereTheLastChosenFileWasAndACancelAnswersNothing) {
  for (int option : {ZamFileBrowser::kUseSystemDialog, ZamFileBrowser::kUseToolkitDialog}) {
    SCOPED_TRACE(option);
    DialogDisplay d;
    BrowsedLinkTree tree;
    // Kept to show at the end that browsing through several folders did not move the process's own
    // working directory.
    const plat::SystemPath cwd = plat::currentDirectory();
    ZamFileBrowser browser(d.display.get(), 0, tree.path().c_str(), 2, kBrowserPatterns, kBrowserDescriptions, option);
    browser.setTitle("Ouvrir une liaison");
    ZamModalScript::Answer first;
    first.kind = ZamModalScript::kFileName;
    // A relative name counts from the folder the dialog shows, here the scratch folder, so the
    // choice also moves the browser into "sub".
    first.text = "sub/lyon.lsn";
    first.inspect = [&](ZamView* view) {
      EXPECT_EQ(fileNames(view), (Names{"paris.lsn"})) << "the first filter shows first";
      EXPECT_STREQ(view->getTitle(), "Ouvrir une liaison");
    };
    ZamModalScript::push(first);
    ASSERT_TRUE(browser.get());
    EXPECT_EQ(std::string(browser.getPathName()), tree.path("sub/lyon.lsn"));

    ZamModalScript::Answer second;
    second.kind = ZamModalScript::kFileName;
    second.text = "plan.txt";
    // The second opens in the first one's directory, on the second filter.
    second.inspect = [&](ZamView* view) { EXPECT_EQ(fileNames(view), (Names{"lyon.lsn", "plan.txt"})); };
    ZamModalScript::push(second);
    // Filter indexes count from 0, so 1 is "*.*" and plan.txt appears beside lyon.lsn.
    browser.setFilterIndex(1);
    ASSERT_TRUE(browser.get());
    EXPECT_EQ(std::string(browser.getPathName()), tree.path("sub/plan.txt"));

    ZamModalScript::pushCancel();
    // The browser still had sub/plan.txt from the call before; a cancel must clear it, so that a
    // caller who ignores the result does not take the old path for a new choice.
    EXPECT_FALSE(browser.get());
    EXPECT_EQ(browser.getPathName(), nullptr);
    EXPECT_EQ(plat::currentDirectory(), cwd);
    EXPECT_TRUE(d.errors.lines.empty()) << d.errors.lines.front();
  }
}

// The folder a browser starts in (the last choice's, as the program keeps it) removed since,
// one level down or more, or one directly under the root: either dialog opens in the
// nearest folder above it that exists (the root for the last), not in one it could neither
// list nor leave.
TEST(ZamFileBrowserTest, EitherDialogOpensInTheNearestFolderLeftAboveOneRemoved) {
  struct Case {
    const char* name;
    const char* removed;  // under the scratch folder; null: a folder of the root's that is not there
    const char* last;     // the last choice's folder, under the removed one
    const char* opensIn;  // under the scratch folder; null: the root
  };
  const Case cases[] = {
      {"two levels down", "gone", "gone/deeper/", ""},
      {"one level down", "gone", "gone/", ""},
      {"directly under the root", nullptr, nullptr, nullptr},
  };
  for (int option : {ZamFileBrowser::kUseSystemDialog, ZamFileBrowser::kUseToolkitDialog}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + ", option " + std::to_string(option));
      DialogDisplay d;
      BrowsedLinkTree tree;
      // The process number makes it unlikely that such a folder exists under the root, where the
      // test itself creates nothing.
      std::string last = "/hlv-no-such-folder-" + std::to_string(::getpid()) + "/";
      if (c.removed != nullptr) {
        // Writing a file is what creates the folders on the way to it: for "gone/deeper/" both
        // "gone" and "deeper" come into being.
        tree.dir.write(std::string(c.last) + "x", "");
        last = tree.path(c.last);
      }
      // Guards the row about the root: if the folder happened to exist, the dialog would rightly
      // open in it and the expectation below would mean nothing.
      ASSERT_FALSE(std::filesystem::exists(last) && c.removed == nullptr) << last << " is there";
      ZamFileBrowser browser(d.display.get(), 0, last.c_str(), 2, kBrowserPatterns, kBrowserDescriptions, option);
      // Removed only after the browser was given the path, so get() has to find out for itself
      // that the folder has gone.
      if (c.removed != nullptr) std::filesystem::remove_all(tree.path(c.removed));
      plat::SystemPath folder;
      ZamModalScript::pushCancel([&](ZamView* view) {
        auto* chooser = dynamic_cast<ZamFileSelector*>(view);
        ASSERT_NE(chooser, nullptr);
        // Copied out while the dialog is open. If the cast above fails, only this function is
        // left, and the empty folder then fails the comparison below.
        folder = chooser->getDirectory();
      });
      EXPECT_FALSE(browser.get());
      // For "gone/deeper/" with "gone" removed, the nearest folder left is the scratch folder; for
      // the missing folder directly under the root it is "/".
      EXPECT_EQ(folder.bytes(), plat::SystemPath::fromText(c.opensIn != nullptr ? tree.path(c.opensIn) : "/").bytes());
      // A false answer from get() alone could also mean that no dialog opened. An empty queue
      // shows that one did and took the cancel.
      EXPECT_EQ(ZamModalScript::pending(), 0u);
    }
  }
}

// A name saved without an extension is the name with the default one, in either dialog:
// the toolkit's chooser is told the extension by the browser, or by the platform's dialog
// that it serves.
TEST(ZamFileBrowserTest, SavingANameWithoutItsExtensionGivesTheDefaultOneInEitherDialog) {
  for (int option : {ZamFileBrowser::kUseSystemDialog, ZamFileBrowser::kUseToolkitDialog}) {
    SCOPED_TRACE(option);
    DialogDisplay d;
    BrowsedLinkTree tree;
    ZamFileBrowser browser(d.display.get(), 0, tree.path().c_str(), 2, kBrowserPatterns, kBrowserDescriptions, option);
    browser.setMode(ZamFileBrowser::kSave);
    // The extension is given without its dot, and "nouveau" becomes "nouveau.lsn". No such file is
    // in the tree, so no question about replacing comes up and one scripted answer is enough.
    browser.setDefaultExtension("lsn");
    ZamModalScript::pushFileName("nouveau");
    ASSERT_TRUE(browser.get());
    EXPECT_EQ(std::string(browser.getPathName()), tree.path("nouveau.lsn"));
    EXPECT_TRUE(d.errors.lines.empty()) << d.errors.lines.front();
  }
}

TEST(ZamFileBrowserTest, TheHookServesThePlatformDialogAndGivesItBackAfterwards) {
  DialogDisplay d;
  BrowsedLinkTree tree;
  // The hook must start from a process without a handler, or the check at the end would not show
  // that it removed its own.
  ASSERT_EQ(plat::fileDialogHandler(), nullptr);
  {
    ZamFileDialogHook hook(d.display.get());
    EXPECT_NE(plat::fileDialogHandler(), nullptr);
    plat::FileDialogRequest request;
    // The platform separates patterns with semicolons. The first entry is in force, so both files
    // of "sub" are expected in the list.
    request.filters = {{"Liaisons et notes", "*.lsn;*.txt"}, {"Tout", "*.*"}};
    request.initialDirectory = tree.path("sub");
    ZamModalScript::Answer answer;
    answer.kind = ZamModalScript::kFileName;
    // Leads out of the starting folder; the answer must come back resolved, without "sub/.." in
    // it.
    answer.text = "../paris.lsn";
    answer.inspect = [](ZamView* view) { EXPECT_EQ(fileNames(view), (Names{"lyon.lsn", "plan.txt"})); };
    ZamModalScript::push(answer);
    EXPECT_EQ(plat::runFileDialog(request), tree.path("paris.lsn"));
    // Without a directory of its own, the next request opens where the last file was.
    plat::FileDialogRequest next;
    // This request has no filters either, and the .txt file is listed beside the .lsn one.
    ZamModalScript::pushCancel([](ZamView* view) { EXPECT_EQ(fileNames(view), (Names{"notes.txt", "paris.lsn"})); });
    EXPECT_EQ(plat::runFileDialog(next), std::nullopt);
  }
  EXPECT_EQ(plat::fileDialogHandler(), nullptr);
}

TEST(ZamFileBrowserTest, ACustomPatternOpensFirstInEitherDialog) {
  DialogDisplay d;
  BrowsedLinkTree tree;
  std::vector<plat::FileDialogRequest> requests;
  // Stands in for the platform's dialog: it records each request and answers nothing, which the
  // browser takes as a cancel. It holds a plain pointer to the vector, so it must be taken out
  // again before the vector goes.
  plat::setFileDialogHandler(
      [](const plat::FileDialogRequest& request, void* argument) -> std::optional<std::string> {
        static_cast<std::vector<plat::FileDialogRequest>*>(argument)->push_back(request);
        return std::nullopt;
      },
      &requests);
  ZamFileBrowser system(d.display.get(), 0, tree.path().c_str(), 2, kBrowserPatterns, kBrowserDescriptions,
                        ZamFileBrowser::kUseSystemDialog);
  system.setCustomPattern("(*.lsn|*.txt)");
  EXPECT_FALSE(system.get());
  plat::setFileDialogHandler(nullptr, nullptr);
  ASSERT_EQ(requests.size(), 1u);
  // The custom pattern is put in front of the two given filters, which move down by one; index 0
  // therefore means the custom one.
  ASSERT_EQ(requests[0].filters.size(), 3u);
  EXPECT_EQ(requests[0].filters[0], (std::pair<std::string, std::string>{"(*.lsn|*.txt)", "*.lsn;*.txt"}));
  EXPECT_EQ(requests[0].filters[1], (std::pair<std::string, std::string>{"Liaison (*.lsn)", "*.lsn"}));
  EXPECT_EQ(requests[0].filterIndex, 0);
  EXPECT_EQ(requests[0].initialDirectory, tree.path());

  // The toolkit's dialog takes the form with parentheses as it is; both kinds of file in the list
  // show that each part of it is applied.
  ZamFileBrowser toolkit(d.display.get(), 0, tree.path().c_str(), 2, kBrowserPatterns, kBrowserDescriptions,
                         ZamFileBrowser::kUseToolkitDialog);
  toolkit.setCustomPattern("(*.lsn|*.txt)");
  ZamModalScript::pushCancel([](ZamView* view) { EXPECT_EQ(fileNames(view), (Names{"notes.txt", "paris.lsn"})); });
  EXPECT_FALSE(toolkit.get());
}

TEST(ZamFileBrowserTest, EitherDialogOpensCentredOverItsOwnerOrAtThePointerWithoutOne) {
  DialogDisplay d;
  BrowsedLinkTree tree;
  // The owner away from the screen's corner and from its centre.
  ZamGadgetContainer owner(d.display.get(), "owner", "Owner", ZamRect{300, 200, 400, 300}, 0, true, 0);
  ZamView::showPendingViews();
  plat::WindowSystem& ws = plat::windowSystem();
  ws.setCursorPos(plat::Point{600, 500});
  // Halving whole numbers can drop half a pixel, which is why the positions below may differ by 1.
  auto centre = [&ws](plat::WindowHandle window) {
    const plat::Box box = ws.screenRect(window);
    return plat::Point{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
  };
  const plat::Point ownerCentre = centre(owner.getSystemView());
  struct Case {
    int option;
    bool owned;
  };
  const Case cases[] = {{ZamFileBrowser::kUseSystemDialog, true},
                        {ZamFileBrowser::kUseToolkitDialog, true},
                        {ZamFileBrowser::kUseSystemDialog, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "option " << c.option << (c.owned ? " owned" : " without owner"));
    // An owner of 0 means none, and the pointer then decides the place.
    ZamFileBrowser browser(d.display.get(), c.owned ? owner.getSystemView() : 0, tree.path().c_str(), 2,
                           kBrowserPatterns, kBrowserDescriptions, c.option);
    plat::Point shown{0, 0};
    // The place is measured while the dialog is open, since get() returns only after it has
    // closed.
    ZamModalScript::pushCancel([&](ZamView* view) { shown = centre(view->getSystemView()); });
    EXPECT_FALSE(browser.get());
    const plat::Point wanted = c.owned ? ownerCentre : plat::Point{600, 500};
    EXPECT_NEAR(shown.x, wanted.x, 1);
    EXPECT_NEAR(shown.y, wanted.y, 1);
  }
}

/*
 * Tests the toolkit's file chooser from its panel down to the path it answers. Most tests build a
 * chooser on a scratch tree, queue scripted answers and call get(), which returns a path or null;
 * a name that is refused, or that only leads to another folder or pattern, leaves the chooser open
 * for the next answer in the queue. Others work the lists and text fields directly by selecting a
 * row and then calling the method that acts on it. Errors gather in the display's list, so a test
 * can check how many were reported as well as what they say.
 */
#include "zamvistra/menus/choosers/ZamFileSelector.h"

#include "platform/FileSystem.h"
#include "platform/LookAlikeNames.h"
#include "platform/ScratchDirectory.h"
#include "platform/WindowSystem.h"
#include "platform/headless/HeadlessBackend.h"
#include "zamvistra/gadgets/DialogPanel.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/gadgets/ZamButton.h"
#include "zamvistra/gadgets/ZamMessageLabel.h"
#include "zamvistra/gadgets/fields/ZamTextField.h"
#include "zamvistra/gadgets/lists/ZamStringList.h"
#include "zamvistra/menus/internal/ZamOptionMenu.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

// A directory with link files, a text file and a sub-directory holding one
// more link file.
struct SelectedLinkTree {
  SelectedLinkTree() {
    for (const char* name : {"paris.lsn", "brest.lsn", "notes.txt", "sub/lyon.lsn"}) dir.write(name, "x");
  }
  // Without a name the result ends in a slash, which is also how the chooser writes the directory
  // in its text fields.
  std::string path(const std::string& name = "") const { return dir.path() + "/" + name; }
  ScratchDirectory dir;
};

// A null list gives no names, so a missing list shows up as a failed comparison.
Names listLabels(ZamStringList* list) {
  Names names;
  for (std::uint16_t i = 0; list != nullptr && i < list->count(); ++i) names.emplace_back(list->getLabel(i));
  return names;
}

// Finds the first row with exactly this label. The list must not be null here.
std::uint16_t indexOf(ZamStringList* list, const char* label) {
  for (std::uint16_t i = 0; i < list->count(); ++i)
    if (std::string(list->getLabel(i)) == label) return i;
  // The greatest value of the type stands for "not in the list"; the test at the root compares
  // with it.
  return 65535;
}

// Description and pattern share an index: 0 leaves only the .lsn files, 1 shows them all.
const char* const kSelectorPatterns[] = {"*.lsn", "*.*"};
const char* const kSelectorDescriptions[] = {"Liaison (*.lsn)", "Tous les fichiers"};

}  // namespace

TEST(ZamFileSelectorTest, ThePanelShowsTheDirectoryItsSubDirectoriesAndItsFiles) {
  DialogDisplay d;
  SelectedLinkTree tree;
  const plat::SystemPath cwd = plat::currentDirectory();
  ZamFileSelector chooser(d.display.get(), tree.path().c_str());
  EXPECT_TRUE(d.errors.lines.empty()) << d.errors.lines.front();
  for (const char* name : {"dirlist", "filelist", "dirtext", "filetext", "fileTypeOption", "fileTypeLabel", "title",
                           "ok", "reset", "cancel"})
    EXPECT_NE(chooser.getObject(name), nullptr) << name;
  EXPECT_EQ(chooser.getDirectory(), plat::SystemPath::fromText(tree.path()));
  // The parent comes first in the directory list, and files are left out of it.
  EXPECT_EQ(listLabels(chooser.directoryList()), (Names{"..", "sub"}));
  // The files are sorted by name, not listed in the order they were written, and the one inside
  // "sub" does not appear.
  EXPECT_EQ(listLabels(chooser.fileList()), (Names{"brest.lsn", "notes.txt", "paris.lsn"}));
  EXPECT_STREQ(chooser.directoryText()->getLabel(), tree.path().c_str());
  // Until a file is chosen, the file field holds the directory alone, ready for a name to follow.
  EXPECT_STREQ(chooser.fileText()->getLabel(), tree.path().c_str());
  EXPECT_EQ(plat::currentDirectory(), cwd);
  // The browser's text-field setting reaches both text fields, both ways.
  for (int flag : {0, 1}) {
    chooser.setTextFieldFlag(flag);
    EXPECT_EQ(chooser.fileText()->usesInputMethod(), flag != 0);
    EXPECT_EQ(chooser.directoryText()->usesInputMethod(), flag != 0);
  }
}

TEST(ZamFileSelectorTest, FiltersChooseThePatternAndWithoutThemTheFileTypeRowGoes) {
  DialogDisplay d;
  SelectedLinkTree tree;
  ZamFileSelector chooser(d.display.get(), tree.path().c_str());
  // Measured before the first show(), because showing a chooser without filters takes the
  // file-type row away and with it part of the height.
  std::uint32_t fullHeight = chooser.lastHeight();
  ZamRect listBox = chooser.fileList()->getRect();
  chooser.show();
  EXPECT_FALSE(chooser.isFileTypeShown());
  EXPECT_FALSE(chooser.isVisible(chooser.getObject("fileTypeOption")));
  EXPECT_EQ(chooser.lastHeight(), fullHeight - ZamFileSelector::kFileTypeRow);
  EXPECT_EQ(chooser.fileList()->getRect(), listBox) << "the lists keep their place";
  chooser.hide();

  chooser.setFilters(2, kSelectorPatterns, kSelectorDescriptions);
  chooser.setFilterIndex(0);
  // The directory is read again under the new pattern, so that the list no longer holds what was
  // read without filters.
  chooser.readDirectory();
  chooser.show();
  EXPECT_TRUE(chooser.isFileTypeShown());
  EXPECT_EQ(chooser.lastHeight(), fullHeight);
  auto* menu = dynamic_cast<ZamOptionMenu*>(chooser.getObject("fileTypeOption"));
  ASSERT_NE(menu, nullptr);
  EXPECT_STREQ(menu->getLabels()[0], "Liaison (*.lsn)");
  EXPECT_EQ(listLabels(chooser.fileList()), (Names{"brest.lsn", "paris.lsn"}));
  // The menu's row is changed first and changeFileType() is then called by hand; it takes the
  // pattern from the selected row and fills the file list again.
  menu->setSelected(1, false);
  chooser.changeFileType();
  EXPECT_EQ(listLabels(chooser.fileList()), (Names{"brest.lsn", "notes.txt", "paris.lsn"}));
  // A null pattern falls back to the one that matches everything, so the chooser is not left
  // without a pattern.
  chooser.setPattern(nullptr, true);
  EXPECT_EQ(chooser.getPattern(), "*.*");
}

// Whether it keeps its size (the default) or may be resized, the chooser is never made
// smaller than its panel, neither by the window system nor by the program; the least
// height loses and takes back the file-type row with the dialog.
TEST(ZamFileSelectorTest, TheChooserIsNeverMadeSmallerThanItsPanel) {
  for (std::uint32_t flags : {ZamViewFixedSize, std::uint32_t(0)}) {
    SCOPED_TRACE(flags == 0 ? "resizable" : "fixed size");
    DialogDisplay d;
    SelectedLinkTree tree;
    ZamFileSelector chooser(d.display.get(), tree.path().c_str(), nullptr, nullptr, 0, flags);
    // The size of the whole panel, taken before show() can remove the row; it is the measure for
    // everything below.
    const std::uint32_t width = chooser.lastWidth(), height = chooser.lastHeight();
    // The heights are unsigned: were the panel no higher than the row, the subtractions below
    // would wrap round to a huge number.
    ASSERT_GT(height, std::uint32_t(ZamFileSelector::kFileTypeRow));
    EXPECT_EQ(chooser.getMinimumWidth(), width);
    EXPECT_EQ(chooser.getMinimumHeight(), height);

    plat::WindowSystem& ws = plat::windowSystem();
    // The window system's sizes include the frame and the chooser's do not, so the frame's borders
    // are added before the two are compared.
    plat::Box frame = plat::WindowSystem::frameOf(ws.style(chooser.getSystemView()), 0);
    // Asks the window system itself for 20 by 20, going round the chooser's own resize(), which is
    // tried separately below.
    ws.setWindowPos(chooser.getSystemView(), 0, 0, 0, 20, 20, plat::kPosNoMove | plat::kPosNoZOrder);
    plat::Box outer = ws.windowRect(chooser.getSystemView());
    EXPECT_EQ(outer.right - outer.left, int(width) + frame.left + frame.right);
    EXPECT_EQ(outer.bottom - outer.top, int(height) + frame.top + frame.bottom);
    chooser.resize(30, 30);
    EXPECT_EQ(chooser.width(), width);
    EXPECT_EQ(chooser.height(), height);

    chooser.show();  // no filters: the row goes
    EXPECT_EQ(chooser.getMinimumHeight(), height - ZamFileSelector::kFileTypeRow);
    EXPECT_EQ(chooser.height(), height - ZamFileSelector::kFileTypeRow);
    // Only the height is too small this time, and it must stop at the lower limit that applies
    // without the row.
    chooser.resize(width, 30);
    EXPECT_EQ(chooser.height(), height - ZamFileSelector::kFileTypeRow);
    chooser.hide();
    chooser.setFilters(2, kSelectorPatterns, kSelectorDescriptions);
    // With filters the row returns, and the least height and the height itself must both grow back
    // by it.
    chooser.show();
    EXPECT_EQ(chooser.getMinimumHeight(), height);
    EXPECT_EQ(chooser.height(), height);
    EXPECT_EQ(chooser.getMinimumWidth(), width);
  }
}

TEST(ZamFileSelectorTest, TypedNamesAreTakenInsideTheDirectoryAndLeadWhereTheySay) {
  DialogDisplay d;
  SelectedLinkTree tree;
  // The scratch folder's own name, needed to come back into it after a typed "..".
  std::string leaf = std::filesystem::path(tree.dir.path()).filename().string();
  // The names are typed one after the other into the same chooser, and only the last one ends it.
  // For {"..", leaf + "/paris.lsn"} the first moves to the parent folder and the second leads back
  // down to the file; "*.txt" changes the pattern and leaves the chooser open.
  struct Case {
    Names typed;
    std::string answer;
  } cases[] = {
      {{"paris.lsn"}, tree.path("paris.lsn")},
      {{"sub/../brest.lsn"}, tree.path("brest.lsn")},
      {{tree.path("sub/lyon.lsn")}, tree.path("sub/lyon.lsn")},
      {{"sub", "lyon.lsn"}, tree.path("sub/lyon.lsn")},
      {{"..", leaf + "/paris.lsn"}, tree.path("paris.lsn")},
      {{"*.txt", "notes.txt"}, tree.path("notes.txt")},
  };
  const plat::SystemPath cwd = plat::currentDirectory();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.front());
    // A new chooser for each row, so that a folder or pattern left by one row does not carry over
    // into the next.
    ZamFileSelector chooser(d.display.get(), tree.path().c_str());
    for (const std::string& name : c.typed) ZamModalScript::pushFileName(name);
    const char* answer = chooser.get();
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer, c.answer);
  }
  EXPECT_TRUE(d.errors.lines.empty()) << d.errors.lines.front();
  // Names with ".." and sub-folders are followed without changing the process's own directory.
  EXPECT_EQ(plat::currentDirectory(), cwd);
}

TEST(ZamFileSelectorTest, ACancelledChooserAnswersNothing) {
  DialogDisplay d;
  SelectedLinkTree tree;
  ZamFileSelector chooser(d.display.get(), tree.path().c_str());
  ZamModalScript::pushCancel();
  EXPECT_EQ(chooser.get(), nullptr);
  // Presses and releases the key inside the open chooser. This must cancel it before the scripted
  // answer would press OK.
  ZamModalScript::pushApply([&](ZamView*) { DialogDisplay::key(&chooser, ZamDialog::kEscapeKey); });
  EXPECT_EQ(chooser.get(), nullptr);
  EXPECT_TRUE(chooser.isCanceled());
  // Closing the view from the program counts as giving no answer, just as a cancel does.
  ZamModalScript::pushApply([](ZamView* view) { view->close(); });
  EXPECT_EQ(chooser.get(), nullptr);
}

// Escape closes the chooser on its release when it was pressed there; the release of an
// Escape whose press answered a box over the chooser (an error it showed) leaves it open.
TEST(ZamFileSelectorTest, OnlyAnEscapePressedInTheChooserCancelsIt) {
  DialogDisplay d;
  SelectedLinkTree tree;
  ZamFileSelector chooser(d.display.get(), tree.path().c_str());
  ZamModalScript::pushApply([&](ZamView*) {
    // A release alone, with no press before it, as the chooser gets it when a box above it closed
    // on the press.
    ZamEvent up = DialogDisplay::keyEvent(ZamKeyUp, ZamDialog::kEscapeKey, 0);
    chooser.handleInput(up);
    EXPECT_TRUE(chooser.isViewable()) << "the release of an Escape pressed elsewhere closed the chooser";
    // Now press and release both reach the chooser, and this pair closes it.
    DialogDisplay::key(&chooser, ZamDialog::kEscapeKey);
  });
  EXPECT_EQ(chooser.get(), nullptr);
  EXPECT_TRUE(chooser.isCanceled());
}

TEST(ZamFileSelectorTest, OpeningWantsAnExistingFileSavingAsksBeforeReplacingOne) {
  DialogDisplay d;
  SelectedLinkTree tree;
  ZamFileSelector chooser(d.display.get(), tree.path().c_str());
  // Both names serve a single get(): the first is reported and refused, the second is accepted by
  // the chooser that is still open.
  ZamModalScript::pushFileName("absent.lsn");
  ZamModalScript::pushFileName("paris.lsn");
  EXPECT_EQ(std::string(chooser.get()), tree.path("paris.lsn"));
  ASSERT_EQ(d.errors.lines.size(), 1u);
  EXPECT_NE(d.errors.lines[0].find("absent.lsn"), std::string::npos);

  chooser.setMode(ZamFileSelector::kSave);
  // A name that is not there yet is answered at once, without a question.
  ZamModalScript::pushFileName("new.lsn");
  EXPECT_EQ(std::string(chooser.get()), tree.path("new.lsn"));
  // Replacing refused, then a new name; then replacing accepted.
  ZamModalScript::pushFileName("paris.lsn");
  // This cancel goes to the question about replacing, not to the chooser, which stays open and
  // takes the next name.
  ZamModalScript::pushCancel();
  ZamModalScript::pushFileName("other.lsn");
  EXPECT_EQ(std::string(chooser.get()), tree.path("other.lsn"));
  ZamModalScript::pushFileName("brest.lsn");
  ZamModalScript::pushApply();
  EXPECT_EQ(std::string(chooser.get()), tree.path("brest.lsn"));
  std::size_t questions = 0;
  // A question opens as a view named "Message"; the comparison adds 1 for each of these. The list
  // covers the whole test, so paris.lsn and brest.lsn make 2, while new.lsn and other.lsn add
  // none.
  for (const ZamModalScript::Opened& opened : ZamModalScript::opened()) questions += opened.name == "Message";
  EXPECT_EQ(questions, 2u);
  // Nothing was written or removed.
  EXPECT_FALSE(std::filesystem::exists(tree.path("new.lsn")));
  EXPECT_TRUE(std::filesystem::exists(tree.path("brest.lsn")));
}

// A name saved without its extension is the name with the default one: the question is
// asked once, for that file, in the program's language, over the chooser; the answer is
// that file.
TEST(ZamFileSelectorTest, SavingANameWithoutItsExtensionAsksAboutTheFileWithIt) {
  DialogDisplay d;
  SelectedLinkTree tree;
  d.display->setCurrentLanguage(ZamGetSymbol("french", 1));
  ZamFileSelector chooser(d.display.get(), tree.path().c_str());
  chooser.setMode(ZamFileSelector::kSave);
  chooser.setDefaultExtension("lsn");
  // Moves the chooser away from where it was put, so that a question placed by any rule other than
  // its owner's middle would be noticed.
  chooser.move(40, 30);
  std::string asked;
  plat::Box question{}, over{};
  ZamModalScript::pushFileName("paris");
  // Reads the question and both window positions while they are on the screen, then refuses. The
  // chooser stays open for the next name.
  ZamModalScript::pushCancel([&](ZamView* view) {
    auto* text = dynamic_cast<ZamMessageLabel*>(dynamic_cast<ZamGadgetContainer*>(view)->getObject("title"));
    asked = text ? text->getLabel() : "";
    question = plat::windowSystem().screenRect(view->getSystemView());
    over = plat::windowSystem().screenRect(chooser.getSystemView());
  });
  // A name with an extension of its own keeps it: the answer is brest.txt, not brest.txt.lsn, and
  // although brest.lsn exists no question is asked.
  ZamModalScript::pushFileName("brest.txt");
  EXPECT_EQ(std::string(chooser.get()), tree.path("brest.txt"));
  // The question names the file with its extension although only "paris" was typed, so the
  // extension is added before the check for an existing file. The accented letters are single
  // bytes.
  EXPECT_EQ(asked, "paris.lsn existe d\xE9j\xE0. Le remplacer ?");
  EXPECT_NEAR((question.left + question.right) / 2, (over.left + over.right) / 2, 1);
  EXPECT_NEAR((question.top + question.bottom) / 2, (over.top + over.bottom) / 2, 1);
  ZamModalScript::pushFileName("paris");
  ZamModalScript::pushApply();
  EXPECT_EQ(std::string(chooser.get()), tree.path("paris.lsn"));
  ZamModalScript::pushFileName("nouveau");
  EXPECT_EQ(std::string(chooser.get()), tree.path("nouveau.lsn"));
  std::size_t questions = 0;
  for (const ZamModalScript::Opened& opened : ZamModalScript::opened()) questions += opened.name == "Message";
  // The two come from "paris", refused once and accepted once; brest.txt and nouveau.lsn did not
  // exist.
  EXPECT_EQ(questions, 2u);
  EXPECT_TRUE(d.errors.lines.empty()) << d.errors.lines.front();
}

// The file name ("Nom du fichier") is one line: a text pasted into it with a line break is
// refused with the bell, and OK answers the name that was there; one line pasted with its
// line end, as a terminal gives a line taken whole, is the name without that end.
TEST(ZamFileSelectorTest, ANamePastedWithALineBreakIsRefusedWithTheBell) {
  // One line end at the close of the pasted text is dropped, either "\n" or "\r\n". A break that
  // still remains refuses the whole paste: the last row loses its final "\n" but keeps the one
  // before "x", so it rings and leaves the old name.
  const struct {
    const char* pasted;
    const char* chosen;  // the name OK answers
    int bells;
  } rows[] = {{"\xE9t\xE9\nx", "rapport", 1},
              {"\xE9t\xE9\n", "\xE9t\xE9", 0},
              {"\xE9t\xE9\r\n", "\xE9t\xE9", 0},
              {"\xE9t\xE9\nx\n", "rapport", 1}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.pasted);
    DialogDisplay d;
    SelectedLinkTree tree;
    ZamFileSelector chooser(d.display.get(), tree.path().c_str());
    chooser.setMode(ZamFileSelector::kSave);
    chooser.setFileText("rapport");
    ZamTextField* name = chooser.fileText();
    // Everything is selected so that an accepted paste replaces the whole field, the directory in
    // front of the name included.
    name->selectAll();
    d.display->putClipboard(row.pasted, std::strlen(row.pasted));
    // The backend's counter keeps running from row to row, so only the difference made by this
    // paste is compared.
    const int bells = plat::headlessBackend()->beeps();
    name->paste(true);
    EXPECT_EQ(plat::headlessBackend()->beeps(), bells + row.bells);
    // After a refusal the field still holds the full path with "rapport"; after an accepted paste
    // it holds the bare new name.
    EXPECT_EQ(std::string(name->getLabel()), row.bells ? tree.path("rapport") : row.chosen);
    // Presses OK with what is in the field. A bare name is completed with the chooser's directory,
    // so both kinds of row end in a full path.
    ZamModalScript::pushApply();
    const char* chosen = chooser.get();
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(std::string(chosen), tree.path(row.chosen));
  }
}

TEST(ZamFileSelectorTest, AVanishedDirectoryEmptiesTheListsAndIsReported) {
  DialogDisplay d;
  SelectedLinkTree tree;
  ZamFileSelector chooser(d.display.get(), tree.path().c_str());
  ASSERT_FALSE(listLabels(chooser.fileList()).empty());
  // No folder "gone" was made in the tree, so reading it must fail.
  chooser.setDirectory(tree.path("gone/").c_str(), true);
  EXPECT_TRUE(listLabels(chooser.fileList()).empty());
  EXPECT_TRUE(listLabels(chooser.directoryList()).empty());
  ASSERT_EQ(d.errors.lines.size(), 1u);
  EXPECT_EQ(d.errors.lines[0].rfind("E:", 0), 0u);
  EXPECT_NE(d.errors.lines[0].find(tree.path("gone/")), std::string::npos);
  // The field keeps the directory that was asked for, so the user can see and correct it, even
  // though both lists are empty.
  EXPECT_STREQ(chooser.directoryText()->getLabel(), tree.path("gone/").c_str());
}

TEST(ZamFileSelectorTest, TheDirectoryListEntersSubDirectoriesAndTheParentButNotAboveTheRoot) {
  DialogDisplay d;
  SelectedLinkTree tree;
  ZamFileSelector chooser(d.display.get(), tree.path().c_str());
  ZamStringList* dirs = chooser.directoryList();
  dirs->setSelected(indexOf(dirs, "sub"), true, false);
  // Selecting a row only writes its path into the directory field, without a slash at its end; the
  // chooser moves when enterDirectory() is called.
  chooser.showSelectedDirectory();
  EXPECT_STREQ(chooser.directoryText()->getLabel(), tree.path("sub").c_str());
  chooser.enterDirectory();
  EXPECT_EQ(chooser.getDirectory(), plat::SystemPath::fromText(tree.path("sub/")));
  EXPECT_EQ(listLabels(chooser.fileList()), (Names{"lyon.lsn"}));
  dirs->setSelected(indexOf(dirs, ".."), true, false);
  // Entering ".." takes the last folder off the path, so "sub/" leads back to the scratch folder
  // and leaves no ".." in the directory.
  chooser.enterDirectory();
  EXPECT_EQ(chooser.getDirectory(), plat::SystemPath::fromText(tree.path()));
  // The directory text read back: ".." and a pattern.
  chooser.directoryText()->setLabel((tree.path("sub") + "/../*.txt").c_str());
  chooser.selectDirectory();
  EXPECT_EQ(chooser.getDirectory(), plat::SystemPath::fromText(tree.path()));
  EXPECT_EQ(listLabels(chooser.fileList()), (Names{"notes.txt"}));
  chooser.setDirectory("/", true);
  // At the root there is no parent to go to, so the row is missing altogether.
  EXPECT_EQ(indexOf(chooser.directoryList(), ".."), 65535);
}

// A folder holding each kind of name, each beside its look-alike: every entry is listed
// (with "?" for what the program cannot show), a folder is entered by its own name, a
// file the program's texts can name is answered as itself, and one they cannot is refused
// with a message naming it; no look-alike is ever answered in its place or touched.
TEST(ZamFileSelectorTest, EveryNameIsListedFoldersAreEnteredByTheirOwnNameAndUnnamableFilesRefused) {
  DialogDisplay d;
  ScratchDirectory dir;
  const std::string root = dir.path() + "/";
  Names shownFiles, answerable;
  // Maps the bytes of each name to the path of its file. Each file holds its own name as text, so
  // one that was overwritten or swapped for its look-alike can be recognised at the end.
  std::map<std::string, std::string> contents;
  for (const LookAlikeName& n : lookAlikeNames()) {
    for (const std::string& bytes : {n.name, n.lookAlike}) {
      contents[bytes] = dir.write(bytes, "link " + bytes);
      shownFiles.push_back(plat::SystemPath::fromBytes(bytes).shown());
      // text() has no value when the program's texts cannot spell the name. Such a file is still
      // expected in the list but not among the answers.
      if (std::optional<std::string> text = plat::SystemPath::fromBytes(bytes).text())
        answerable.push_back(root + *text);
    }
  }
  Names shownDirectories{".."};
  for (const LookAlikeName& n : lookAlikeDirectories()) {
    dir.write(n.name + "/inner.lsn", "x");
    shownDirectories.push_back(plat::SystemPath::fromBytes(n.name).shown());
  }
  // Sorted because the chooser sorts its lists, while the names were gathered in the order of the
  // table.
  std::sort(shownFiles.begin(), shownFiles.end());
  std::sort(shownDirectories.begin(), shownDirectories.end());
  std::sort(answerable.begin(), answerable.end());
  ZamFileSelector chooser(d.display.get(), root.c_str());
  EXPECT_EQ(listLabels(chooser.fileList()), shownFiles);
  EXPECT_EQ(listLabels(chooser.directoryList()), shownDirectories);

  ZamStringList* dirs = chooser.directoryList();
  for (const LookAlikeName& n : lookAlikeDirectories()) {
    SCOPED_TRACE(n.what);
    // The row is found by the name as shown, but the directory entered is compared byte for byte,
    // so a name with "?" in it must still lead to the folder it stands for.
    dirs->setSelected(indexOf(dirs, plat::SystemPath::fromBytes(n.name).shown().c_str()), true, false);
    chooser.enterDirectory();
    EXPECT_EQ(chooser.getDirectory(), plat::SystemPath::fromBytes(root + n.name + "/"));
    EXPECT_EQ(listLabels(chooser.fileList()), (Names{"inner.lsn"}));
    // Goes back to the starting folder so that the next name is looked up in the same list.
    dirs->setSelected(indexOf(dirs, ".."), true, false);
    chooser.enterDirectory();
    EXPECT_EQ(chooser.getDirectory(), plat::SystemPath::fromText(root));
  }
  EXPECT_TRUE(d.errors.lines.empty()) << d.errors.lines.front();

  // Each row of the file list taken and answered: refused, the chooser stays open and is
  // then cancelled.
  Names answered, refused;
  ZamStringList* files = chooser.fileList();
  for (std::uint16_t row = 0; row < files->count(); ++row) {
    files->setSelected(row, true, false);
    chooser.selectFile();
    // Presses OK on the selected row. The cancel queued after it closes the chooser if the file is
    // refused, as get() would otherwise still be waiting for an answer.
    ZamModalScript::pushApply();
    ZamModalScript::pushCancel();
    if (const char* answer = chooser.get()) {
      answered.emplace_back(answer);
      // After an accepted file the cancel is still in the queue and would end the next row's
      // chooser before its own answer was tried.
      chooser.get();  // takes the cancel left for a refusal
    }
  }
  std::sort(answered.begin(), answered.end());
  EXPECT_EQ(answered, answerable);
  for (const LookAlikeName& n : lookAlikeNames()) {
    // Names that have a spelling in the program's texts are not refused, so only the others need a
    // message.
    if (n.text != nullptr) continue;
    SCOPED_TRACE(n.what);
    const std::string shown = root + plat::SystemPath::fromBytes(n.name).shown();
    // Exactly one message must name each refused file; none would mean it was passed over in
    // silence, two that it was reported again.
    EXPECT_EQ(std::count_if(d.errors.lines.begin(), d.errors.lines.end(),
                            [&](const std::string& line) {
                              return line.find("cannot name this file: it cannot open it: " + shown) !=
                                     std::string::npos;
                            }),
              1);
  }
  // One error for each file that cannot be answered and none besides, which rules out reports
  // about files that were accepted.
  EXPECT_EQ(d.errors.lines.size(), shownFiles.size() - answerable.size());
  // Reads each file back by its path: none of the choosing above may have changed what it holds.
  for (const auto& [bytes, path] : contents) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "link " + bytes);
  }
}

// A file in a folder whose name the program's texts cannot spell is refused for what fails,
// in the program's language: an open cannot name the file to read it, a save cannot write
// its name.
TEST(ZamFileSelectorTest, AFileInAnUnspellableFolderIsRefusedForWhatFails) {
  // The last text is split after \xE9 because the "c" that follows is a hexadecimal digit and
  // would be read as part of the escape.
  const struct {
    int mode;
    const char* language;
    const char* refusal;
  } rows[] = {
      {ZamFileSelector::kOpen, "english",
       "The program names its files by its own texts, which cannot name this file: it cannot open it"},
      {ZamFileSelector::kOpen, "french",
       "Le programme nomme ses fichiers par ses propres textes, qui ne peuvent pas nommer ce fichier : il ne peut pas "
       "l'ouvrir"},
      {ZamFileSelector::kSave, "french",
       "Le programme nomme ses fichiers par ses propres textes, qui ne peuvent pas \xE9"
       "crire ce nom"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.language) + (row.mode == ZamFileSelector::kOpen ? ", open" : ", save"));
    DialogDisplay d;
    ScratchDirectory dir;
    // The folder's name holds the single byte 0xEE, which the program's texts cannot spell. The
    // file inside has a plain name, so only the folder can be the cause of the refusal.
    const std::string folder = "N\xEEmes";
    dir.write(folder + "/inner.lsn", "x");
    d.display->setCurrentLanguage(ZamGetSymbol(row.language, 1));
    ZamFileSelector chooser(d.display.get(), (dir.path() + "/").c_str());
    chooser.setMode(row.mode);
    // The form in which the list shows the folder; it serves to find the row and is expected again
    // in the message.
    const std::string shown = plat::SystemPath::fromBytes(folder).shown();
    chooser.directoryList()->setSelected(indexOf(chooser.directoryList(), shown.c_str()), true, false);
    chooser.enterDirectory();
    chooser.fileList()->setSelected(indexOf(chooser.fileList(), "inner.lsn"), true, false);
    chooser.selectFile();
    ZamModalScript::pushApply();
    ZamModalScript::pushCancel();  // the chooser, still open after the refusal
    EXPECT_EQ(chooser.get(), nullptr);
    // The whole list is compared, so the refusal must come once, in the right language, with the
    // full path as shown, and with no other error beside it.
    EXPECT_EQ(d.errors.lines,
              (Names{"E:" + std::string(row.refusal) + ": " + dir.path() + "/" + shown + "/inner.lsn"}));
  }
}

TEST(ZamFileSelectorTest, ReturnPressesOkFromTheFilesAndResetFromTheDirectories) {
  DialogDisplay d;
  SelectedLinkTree tree;
  ZamFileSelector chooser(d.display.get(), tree.path().c_str());
  ZamStringList* files = chooser.fileList();
  // All the steps run while the chooser is open. The last Return presses OK itself and so ends the
  // dialog from within.
  ZamModalScript::pushApply([&](ZamView*) {
    chooser.setFocus(chooser.directoryList());
    // The focus decides which button Return presses: reset while it is in the directories, ok once
    // it is in the files.
    EXPECT_EQ(chooser.getDefaultButton(), chooser.getObject("reset"));
    chooser.directoryText()->setLabel(tree.path("sub").c_str());
    // Return works as reset here: it reads the directory field and moves into "sub", and the
    // chooser stays open.
    DialogDisplay::key(&chooser, ZamDialog::kReturnKey);
    EXPECT_EQ(chooser.getDirectory(), plat::SystemPath::fromText(tree.path("sub/")));
    chooser.setFocus(files);
    EXPECT_EQ(chooser.getDefaultButton(), chooser.getObject("ok"));
    // The list now belongs to "sub", so row 0 is lyon.lsn; this is what the answer below confirms.
    files->setSelected(0, true, false);
    chooser.selectFile();
    DialogDisplay::key(&chooser, ZamDialog::kReturnKey);
  });
  const char* answer = chooser.get();
  ASSERT_NE(answer, nullptr);
  EXPECT_EQ(std::string(answer), tree.path("sub/lyon.lsn"));
}

TEST(ZamFileSelectorTest, TabGoesFromTheDirectoryToTheFilesToTheNameToTheButtons) {
  DialogDisplay d;
  SelectedLinkTree tree;
  ZamFileSelector chooser(d.display.get(), tree.path().c_str());
  chooser.show();
  // "dirtext" stands at both ends, so the pairs close the circle and the step from the last button
  // back to the start is checked too.
  const char* const order[] = {"dirtext", "dirlist", "filelist", "filetext", "ok", "cancel", "reset", "dirtext"};
  for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
    SCOPED_TRACE(order[i]);
    EXPECT_EQ(chooser.getNextFocus(chooser.getObject(order[i])), chooser.getObject(order[i + 1]));
    // The same pair is walked backwards, so that both directions follow one order.
    EXPECT_EQ(chooser.getPreviousFocus(chooser.getObject(order[i + 1])), chooser.getObject(order[i]));
  }
  chooser.hide();
  chooser.setFilters(2, kSelectorPatterns, kSelectorDescriptions);
  chooser.show();
  // With filters the file-type menu comes between the file name and the ok button; without them,
  // as in the order above, it is skipped.
  EXPECT_EQ(chooser.getNextFocus(chooser.fileText()), chooser.getObject("fileTypeOption"));
}

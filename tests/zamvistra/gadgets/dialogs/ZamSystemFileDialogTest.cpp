/*
 * Checks the system file dialog without showing one: how patterns and descriptions become a filter
 * text, what is asked of the platform, and which directory the next run starts in. RecordingHook
 * takes the place of the platform's dialog while it lives: run() builds a request, the hook notes
 * it and gives back its reply, and run() turns that into a path or null. The tests then read the
 * noted requests in the order of the runs.
 */
#include "zamvistra/gadgets/dialogs/ZamSystemFileDialog.h"

#include "platform/Environment.h"
#include "platform/FileDialog.h"
#include "platform/FileSystem.h"
#include "platform/ScratchDirectory.h"
#include "platform/SystemPath.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

// Answers every dialog with a chosen text, remembers the requests, and
// moves the process elsewhere on the way, as a careless dialog might.
struct RecordingHook {
  // The platform is given a pointer to this object, so it has to stay where it was made while
  // dialogs run; the destructor takes the handler off before the pointer dies.
  RecordingHook() { plat::setFileDialogHandler(answer, this); }
  ~RecordingHook() { plat::setFileDialogHandler(nullptr, nullptr); }
  static std::optional<std::string> answer(const plat::FileDialogRequest& request, void* argument) {
    auto* hook = static_cast<RecordingHook*>(argument);
    hook->requests.push_back(request);
    if (!hook->wander.empty()) plat::changeDirectory(plat::SystemPath::fromText(hook->wander));
    return hook->reply;
  }
  std::vector<plat::FileDialogRequest> requests;
  // Empty stands for a cancelled dialog, and run() then returns null.
  std::optional<std::string> reply;
  std::string wander;
};

}  // namespace

TEST(ZamSystemFileDialogTest, PatternsAndDescriptionsPairUpOnlyWhenTheyAreAsMany) {
  // The s suffix keeps the length of the literal; taken as a plain C string it would end at the
  // first zero, after the description.
  const std::string allFiles = "All Files (*.*)\0*.*\0\0"s;
  struct Case {
    const char* what;
    std::string patterns, descriptions, filter;
  } cases[] = {
      {"as many", "*.lsn\0*.*\0\0"s, "Liaison (*.lsn)\0Tous\0\0"s, "Liaison (*.lsn)\0*.lsn\0Tous\0*.*\0\0"s},
      {"one each", "*.lsn;*.txt\0\0"s, "Links\0\0"s, "Links\0*.lsn;*.txt\0\0"s},
      {"three patterns, two descriptions", "a\0b\0c\0\0"s, "A\0B\0\0"s, allFiles},
      {"two patterns, three descriptions", "a\0b\0\0"s, "A\0B\0C\0\0"s, allFiles},
      {"none", "\0"s, "\0"s, allFiles},
  };
  // Equal counts are paired in turn, description first: patterns a, b with descriptions A, B would
  // give A, a, B, b. With three against two nothing is paired, and the filter for all files stands
  // in for the lot.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ZamSystemFileDialog dialog(0, nullptr, "/", nullptr);
    dialog.setPatterns(c.patterns);
    dialog.setDescriptions(c.descriptions);
    EXPECT_EQ(dialog.getFilter(), c.filter);
  }
  EXPECT_EQ(ZamSystemFileDialog::defaultFilter("*.lsn"), "*.lsn\0*.lsn\0All Files (*.*)\0*.*\0\0"s);
  EXPECT_EQ(ZamSystemFileDialog::defaultFilter(""), allFiles);
}

TEST(ZamSystemFileDialogTest, TheRequestCarriesModeFiltersNameAndDirectory) {
  RecordingHook hook;
  ZamSystemFileDialog dialog(0, "Ouvrir", "/srv/links/", nullptr);
  dialog.setPatterns("*.lsn\0*.*\0\0"s);
  dialog.setDescriptions("Liaison (*.lsn)\0Tous\0\0"s);
  dialog.setFilterIndex(1);
  dialog.setInitialFile("paris.lsn");
  EXPECT_EQ(dialog.run(nullptr, nullptr), nullptr);
  dialog.setMode(ZamSystemFileDialog::kSave);
  // As many characters as the buffer holds leave no room for the closing zero, so the name is
  // dropped and the dialog opens with none.
  dialog.setInitialFile(std::string(ZamSystemFileDialog::kBufferSize, 'x').c_str());
  // A directory given to run() goes before the one of the constructor, which the first run used
  // with null.
  dialog.run("/srv/other/", nullptr);
  ASSERT_EQ(hook.requests.size(), 2u);
  const plat::FileDialogRequest& open = hook.requests[0];
  EXPECT_FALSE(open.save);
  EXPECT_TRUE(open.fileMustExist);
  EXPECT_FALSE(open.overwritePrompt);
  EXPECT_EQ(open.title, "Ouvrir");
  ASSERT_EQ(open.filters.size(), 2u);
  EXPECT_EQ(open.filters[0], (std::pair<std::string, std::string>{"Liaison (*.lsn)", "*.lsn"}));
  EXPECT_EQ(open.filterIndex, 1);
  EXPECT_EQ(open.initialDirectory, "/srv/links/");
  EXPECT_EQ(open.initialName, "paris.lsn");
  const plat::FileDialogRequest& save = hook.requests[1];
  EXPECT_TRUE(save.save);
  EXPECT_TRUE(save.overwritePrompt);
  EXPECT_FALSE(save.fileMustExist);
  EXPECT_EQ(save.initialDirectory, "/srv/other/");
  EXPECT_EQ(save.initialName, "") << "a name past the buffer is not offered";
  EXPECT_EQ(dialog.getFlags(), ZamSystemFileDialog::kHideReadOnly | ZamSystemFileDialog::kOverwritePrompt);
}

TEST(ZamSystemFileDialogTest, ACustomFilterOpensFirstAndAPatternReplacesTheFilters) {
  RecordingHook hook;
  ZamSystemFileDialog dialog(0, nullptr, "/", "*.txt");
  // The index counts from zero and is kept while a custom filter is set: the first request opens
  // at 0, the custom one, and the second is back at 1 without being set again.
  dialog.setFilterIndex(1);
  dialog.setCustomFilter("Mine", "*.my");
  dialog.run(nullptr, nullptr);
  dialog.clearCustomFilter();
  dialog.run(nullptr, "*.lsn");
  ASSERT_EQ(hook.requests.size(), 2u);
  const auto& custom = hook.requests[0];
  ASSERT_EQ(custom.filters.size(), 3u);
  EXPECT_EQ(custom.filters[0], (std::pair<std::string, std::string>{"Mine", "*.my"}));
  EXPECT_EQ(custom.filters[1], (std::pair<std::string, std::string>{"*.txt", "*.txt"}));
  EXPECT_EQ(custom.filterIndex, 0);
  const auto& plain = hook.requests[1];
  ASSERT_EQ(plain.filters.size(), 2u);
  EXPECT_EQ(plain.filters[0].second, "*.lsn");
  EXPECT_EQ(plain.filters[1], (std::pair<std::string, std::string>{"All Files (*.*)", "*.*"}));
  EXPECT_EQ(plain.filterIndex, 1);
}

TEST(ZamSystemFileDialogTest, AChosenFileSetsTheNextDirectoryACancelKeepsItAndTheProcessNeverMoves) {
  ScratchDirectory scratch;
  RecordingHook hook;
  const plat::SystemPath cwd = plat::currentDirectory();
  // The hook moves the process to the scratch directory during each run, so the last check holds
  // only if run() goes back to where it was.
  hook.wander = scratch.path();
  ZamSystemFileDialog dialog(0, nullptr, "/start/", nullptr);
  hook.reply = "/data/links/paris.lsn";
  ASSERT_NE(dialog.run(nullptr, nullptr), nullptr);
  EXPECT_STREQ(dialog.run(nullptr, nullptr), "/data/links/paris.lsn");
  EXPECT_EQ(dialog.getFileTitle(), "paris.lsn");
  EXPECT_EQ(dialog.getDirectory(), "/data/links/");
  hook.reply.reset();
  EXPECT_EQ(dialog.run(nullptr, nullptr), nullptr);
  EXPECT_EQ(dialog.getDirectory(), "/data/links/");
  ASSERT_EQ(hook.requests.size(), 3u);
  EXPECT_EQ(hook.requests[0].initialDirectory, "/start/");
  EXPECT_EQ(hook.requests[1].initialDirectory, "/data/links/");
  EXPECT_EQ(plat::currentDirectory(), cwd);
}

// The dialog's directory is a text: the program's text that names the program's folder,
// whatever characters the system spells it with.
TEST(ZamSystemFileDialogTest, WithoutAnInitialDirectoryTheProgramsDirectoryIsTaken) {
  const std::optional<std::string> program = plat::moduleFileName().text();
  ASSERT_TRUE(program.has_value() && !program->empty());
  ZamSystemFileDialog dialog(0, nullptr, nullptr, nullptr);
  // The slash is kept: /opt/app/tool gives /opt/app/.
  EXPECT_EQ(dialog.getDirectory(), program->substr(0, program->rfind('/') + 1));
}

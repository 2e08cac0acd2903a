// The toolkit's own file chooser: a dialog read from the panel file
// "zamvistra/filesel.zam" with a directory list, a file list, a directory
// text, a file text and a file-type option menu (each may be missing). It
// reads directories itself, shows the files that match the current
// pattern and answers the chosen path. A name typed into the file text is
// taken inside the current directory; ".." and absolute names lead where
// they say, a directory's name enters it, and a save over an existing file
// is asked about first (the name with the default extension it gets). The process's current directory never changes.
// The current directory and each listed entry are kept as the system's
// names: an entry whose name the program cannot show is listed with "?"
// stand-ins, a directory so named is entered by its own name, and a file
// whose path has no exact text of the program is refused with a message
// (the program's files are named by its texts), never taken for a look-alike.
// The chooser is never made smaller than its panel was drawn (less the
// file-type row while that is hidden).
#pragma once

#include "platform/SystemPath.h"
#include "zamvistra/gadgets/dialogs/ZamDialog.h"

#include <string>
#include <vector>

class ZamStringList;
class ZamTextField;
class ZamViewInteractor;

class ZamFileSelector : public ZamDialog {
 public:
  static constexpr const char* kPanelFile = "zamvistra/filesel.zam";
  static constexpr int kOpen = 0;
  static constexpr int kSave = 1;
  // The height of the file-type row, given back when the row is hidden.
  static constexpr std::int32_t kFileTypeRow = 40;

  // No directory: the process's current one; no pattern: every file.
  ZamFileSelector(ZamDisplay* display, const char* directory = nullptr, const char* pattern = nullptr,
                  const char* panelFile = nullptr, plat::WindowHandle parentWindow = 0, std::uint32_t windowFlags = 4);
  ~ZamFileSelector() override;

  ZamClassInfo* getClassInfo() override;
  void show() override;
  bool handleKeyDown(ZamEvent& event) override;
  bool handleKeyUp(ZamEvent& event) override;
  // Answers only when the file text names a file that may be answered.
  void apply() override;
  void wait(int a, int b) override;

  // Shows the current directory, joined with the name when there is one.
  virtual void setFileText(const char* name);
  virtual void deselectFile();
  virtual void setTextFieldFlag(std::int32_t value);

  // Patterns: one per filter, several in "(a|b)" form; the descriptions
  // (none: the patterns) label the file-type menu.
  void setFilters(int count, const char* const* patterns, const char* const* descriptions);
  void setFilterIndex(int index);
  void setPattern(const char* pattern, bool reread);
  // The directory part of the path becomes current.
  void setDirectory(const char* path, bool reread);
  void setMode(int mode) { mode_ = mode; }
  // The extension ("lsn") that a name saved without one gets, before the chooser asks
  // about replacing it; none: the name as typed.
  void setDefaultExtension(const char* text) { defaultExtension_ = text ? text : ""; }
  int getMode() const { return mode_; }

  // Runs the dialog: the chosen path (valid until the next call), or null
  // when it was cancelled.
  const char* get(int a = 0, int b = 0);
  // Centres the dialog over the top view of the window, kept on the screen;
  // false, and nothing moves, when the window has no such view.
  bool centreOver(plat::WindowHandle window);

  // Fills the lists from the current directory. A directory that can't be
  // read empties them and is reported; false then.
  bool readDirectory();
  const plat::SystemPath& getDirectory() const { return directory_; }
  const std::string& getPattern() const { return pattern_; }
  bool isFileTypeShown() const { return fileTypeShown_; }

  // The callbacks of the panel's objects.
  void selectDirectory();
  void enterDirectory();
  void selectFile();
  void changeFileType();
  // A selected directory shows in the directory text, for Return to enter.
  void showSelectedDirectory();

  ZamStringList* directoryList() const;
  ZamStringList* fileList() const;
  ZamTextField* directoryText() const;
  ZamTextField* fileText() const;

 private:
  void bindCallbacks();
  // A path the chooser showed in a field, kept with the system's name it shows.
  struct ShownPath {
    std::string text;
    plat::SystemPath path;
  };
  void showDirectoryText();
  void showPath(ZamTextField* field, ShownPath& shown, const plat::SystemPath& path);
  // The path a field's text names: the one the chooser showed there, or the
  // current directory's own when the text begins with its shown form, else the text's.
  plat::SystemPath typedPath(const std::string& text, const ShownPath& shown) const;
  void setDirectoryPath(const plat::SystemPath& directory);
  void placeFileTypeRow(bool shown);
  void reattachVertically(ZamGraphic* object, std::int32_t topShift, std::int32_t bottomShift);
  // Resolves the file text against the current directory: false when it
  // named a directory (entered) or a pattern (applied), or may not be answered.
  bool acceptFileText();
  bool confirmOverwrite(const std::string& path);
  void badDirectory(const plat::SystemPath& directory);
  static void setText(ZamTextField* field, const std::string& text);

  std::vector<std::string> patterns_;
  plat::SystemPath directory_;
  // The system's names of the listed entries, at their rows.
  std::vector<plat::SystemPath> directoryNames_;
  std::vector<plat::SystemPath> fileNames_;
  ShownPath directoryShown_;
  ShownPath fileShown_;
  std::string pattern_ = "*.*";
  std::string answer_;
  std::string defaultExtension_;
  // Escape was pressed in the chooser: its release cancels. The release of an Escape pressed
  // elsewhere (in a box over the chooser, which the press answered) cancels nothing.
  bool escapePressed_ = false;
  int mode_ = kOpen;
  std::int32_t textFieldFlag_ = 1;
  bool fileTypeShown_ = true;
  // The panel file was read: its size is the least the dialog takes.
  bool holdsPanelSize_ = false;
  ZamViewInteractor* fileTextInteractor_ = nullptr;
};

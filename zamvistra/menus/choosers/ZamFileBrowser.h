// The toolkit's one way of asking the user for a file: it keeps the start
// directory, the filters, the title and the open or save mode, and at each
// request runs the platform's file dialog or the toolkit's own chooser, as
// an option fixed per browser or taken from "ZAMFILEBROWSEROPTIONS" says.
// It remembers the directory of the last chosen file for the next request.
#pragma once

#include "platform/WindowSystem.h"
#include "zamvistra/display/resources/ZamPathName.h"

#include <memory>
#include <string>
#include <vector>

class ZamDisplay;
class ZamFileDialogHook;
class ZamFileSelector;
class ZamSystemFileDialog;

class ZamFileBrowser {
 public:
  static constexpr int kUseDefault = 0;
  static constexpr int kUseSystemDialog = 1;
  static constexpr int kUseToolkitDialog = 2;
  static constexpr int kOpen = 0;
  static constexpr int kSave = 1;

  ZamFileBrowser(ZamDisplay* display, plat::WindowHandle ownerWindow, const char* directory, int filterCount,
                 const char* const* patterns, const char* const* descriptions, int option = kUseDefault);
  virtual ~ZamFileBrowser();
  ZamFileBrowser(const ZamFileBrowser&) = delete;
  ZamFileBrowser& operator=(const ZamFileBrowser&) = delete;

  // Each pattern is one file pattern or several as "(a|b)"; descriptions
  // and patterns may be message keys.
  void setFilters(int count, const char* const* patterns, const char* const* descriptions);
  // 0 as the process's default says, 1 the platform's dialog, 2 the
  // toolkit's chooser; any other value is reported and changes nothing.
  void setOption(int option);
  void setTitle(const char* text);
  void setFilterIndex(int index) { filterIndex_ = index; }
  void setMode(int mode) { mode_ = mode; }
  void setDirectory(const char* path);
  void setCustomPattern(const char* text);
  void setTextFieldFlag(int value) { textFieldFlag_ = value; }
  // The extension ("lsn") a name saved without one gets; none: the name as typed.
  void setDefaultExtension(const char* text) { defaultExtension_ = text ? text : ""; }

  // Runs the dialog; true when a file was chosen.
  virtual bool get();
  // The chosen file (valid until the next call), or null when cancelled.
  const char* getPathName();

  // Placement of the toolkit's chooser; the platform's dialog places itself.
  void move(std::int32_t x, std::int32_t y);
  void moveToMouse(int anchor, int dx, int dy, bool keepOnScreen);

  bool usesSystemDialog() const { return useSystemDialog_; }
  int getOption() const { return option_; }
  const ZamPathName& getDirectory() const { return directory_; }
  const std::vector<std::string>& getPatterns() const { return patterns_; }
  const std::vector<std::string>& getDescriptions() const { return descriptions_; }

  // "(a|b)" as the platform's dialog wants it: "a;b".
  static std::string systemPattern(const std::string& pattern);
  // The option that "UseDefault" stands for in this process: -1 until the
  // first browser with option 0 reads it.
  static int processOption();
  static void forgetProcessOption();

 private:
  bool decideSystemDialog(int option);
  void startInAFolderThatExists();
  bool runSystemDialog();
  bool runToolkitDialog();
  void finish(const char* chosen);

  ZamDisplay* display_;
  plat::WindowHandle ownerWindow_;
  std::unique_ptr<ZamSystemFileDialog> system_;
  std::unique_ptr<ZamFileSelector> chooser_;
  std::unique_ptr<ZamFileDialogHook> hook_;
  int option_ = kUseDefault;
  bool useSystemDialog_ = true;
  bool hasDialog_ = false;
  int filterIndex_ = 0;
  bool filtersChanged_ = true;
  std::string title_;
  bool hasTitle_ = false;
  bool titleChanged_ = true;
  std::string customPattern_;
  std::string defaultExtension_;
  bool customPatternChanged_ = false;
  bool canceled_ = true;
  int mode_ = kOpen;
  std::vector<std::string> descriptions_;
  std::vector<std::string> patterns_;
  ZamPathName directory_;
  ZamPathName result_;
  std::string resultBuffer_;
  int textFieldFlag_ = 1;
  // The toolkit's chooser was moved by the caller.
  bool placed_ = false;
};

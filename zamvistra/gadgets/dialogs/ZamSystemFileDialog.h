// The platform's open and save dialogs as the file browser uses them: one
// request kept filled between calls, its filter list built from the
// browser's patterns and descriptions, the process's current directory the
// same after a call as before, and the directory of the chosen file
// remembered for the next call.
#pragma once

#include "platform/WindowSystem.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class ZamSystemFileDialog {
 public:
  static constexpr int kOpen = 0;
  static constexpr int kSave = 1;
  // The dialog's option bits of each mode.
  static constexpr std::uint32_t kOverwritePrompt = 0x2;
  static constexpr std::uint32_t kHideReadOnly = 0x4;
  static constexpr std::uint32_t kPathMustExist = 0x800;
  static constexpr std::uint32_t kFileMustExist = 0x1000;
  static constexpr std::size_t kBufferSize = 256;

  // No initial directory: the program's own directory, else the current one.
  ZamSystemFileDialog(plat::WindowHandle ownerWindow, const char* title, const char* initialDirectory,
                      const char* defaultPattern);

  void setTitle(const char* text) { title_ = text ? text : ""; }
  // Other modes than open and save keep the option bits.
  void setMode(int mode);
  void setFilterIndex(int index) { filterIndex_ = index; }
  void setInitialFile(const char* text) { initialFile_ = text ? text : ""; }
  // The extension ("lsn") a name saved without one gets; none: the name as typed.
  void setDefaultExtension(const char* text) { defaultExtension_ = text ? text : ""; }
  // Lists of zero-terminated strings ended by one more zero.
  void setPatterns(const std::string& list);
  void setDescriptions(const std::string& list);
  // A filter of the caller's own, selected when the dialog opens; none
  // removes it.
  void setCustomFilter(const char* description, const char* pattern);
  void clearCustomFilter() { hasCustomFilter_ = false; }

  // The chosen file's full path (valid until the next call), or null when
  // the dialog was cancelled.
  const char* run(const char* directory, const char* pattern);

  plat::WindowHandle getOwnerWindow() const { return ownerWindow_; }
  int getMode() const { return mode_; }
  std::uint32_t getFlags() const { return flags_; }
  const std::string& getDirectory() const { return directory_; }
  const std::string& getFileTitle() const { return fileTitle_; }
  // The filter list: description, zero, pattern, zero ..., and a last zero.
  const std::string& getFilter() const { return filter_; }

  // The strings of a list ended by two zeros.
  static std::vector<std::string> split(const std::string& list);
  // The filter list for one pattern, followed by "All Files (*.*)".
  static std::string defaultFilter(const std::string& pattern);

 private:
  void rebuildFilter();
  std::vector<std::pair<std::string, std::string>> requestFilters(int& index) const;

  plat::WindowHandle ownerWindow_;
  int mode_ = kOpen;
  std::uint32_t flags_ = kPathMustExist | kFileMustExist;
  std::string title_;
  std::string initialFile_;
  std::string defaultExtension_;
  int filterIndex_ = 0;
  std::string patterns_;
  std::string descriptions_;
  std::string filter_;
  std::pair<std::string, std::string> customFilter_;
  bool hasCustomFilter_ = false;
  std::string directory_;
  std::string fileTitle_;
  std::string chosen_;
};

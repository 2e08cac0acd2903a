// Serves the platform's open and save dialogs with the toolkit's own file
// chooser on one display, for as long as the object lives (the hook that
// was there before comes back afterwards). Under the scripted answers of
// headless runs the chooser takes its answer from the queue. A request
// without a directory opens where the last chosen file was.
#pragma once

#include "platform/FileDialog.h"

#include <optional>
#include <string>

class ZamDisplay;

class ZamFileDialogHook {
 public:
  explicit ZamFileDialogHook(ZamDisplay* display);
  ~ZamFileDialogHook();
  ZamFileDialogHook(const ZamFileDialogHook&) = delete;
  ZamFileDialogHook& operator=(const ZamFileDialogHook&) = delete;

  // Runs the chooser for one request: the chosen path or nothing.
  std::optional<std::string> run(const plat::FileDialogRequest& request);

  // The platform's pattern list "a;b" in the chooser's form "(a|b)".
  static std::string chooserPattern(const std::string& systemPattern);

 private:
  static std::optional<std::string> serve(const plat::FileDialogRequest& request, void* argument);

  ZamDisplay* display_;
  plat::FileDialogHandler previous_ = nullptr;
  void* previousArgument_ = nullptr;
  std::string lastDirectory_;
};

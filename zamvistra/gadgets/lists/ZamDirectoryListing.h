// The entries of one directory as a file chooser shows them: the names of
// its sub-directories (the parent ".." too, except at the root "/") and the
// names of its files that match a pattern. Each entry keeps the system's
// name, which leads back to it, beside the name shown for it (a "?" for each
// character the program cannot show, so that two entries may show alike);
// each list is sorted by the shown names in byte order. A directory that
// can't be read leaves both lists empty and says so.
#pragma once

#include "platform/SystemPath.h"

#include <string>
#include <vector>

class ZamDirectoryListing {
 public:
  // Reads a directory (with or without its trailing "/") and keeps the
  // files whose shown names match the pattern (null or empty: every file).
  // False when the directory can't be opened.
  bool read(const plat::SystemPath& directory, const char* pattern);

  // The shown names, and at the same rows the system's names.
  const std::vector<std::string>& directories() const { return directories_; }
  const std::vector<std::string>& files() const { return files_; }
  const std::vector<plat::SystemPath>& directoryNames() const { return directoryNames_; }
  const std::vector<plat::SystemPath>& fileNames() const { return fileNames_; }

  // True when the directory's path is the root "/".
  static bool isRoot(const std::string& directory);

 private:
  std::vector<std::string> directories_;
  std::vector<std::string> files_;
  std::vector<plat::SystemPath> directoryNames_;
  std::vector<plat::SystemPath> fileNames_;
};

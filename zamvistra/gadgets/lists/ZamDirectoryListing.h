// The entries of one directory as a file chooser shows them: the names of
// its sub-directories (the parent ".." too, except at the root "/") and the
// names of its files that match a pattern, each sorted in byte order. A
// directory that can't be read leaves both lists empty and says so.
#pragma once

#include <string>
#include <vector>

class ZamDirectoryListing {
 public:
  // Reads a directory (a "/" path, with or without its trailing "/") and
  // keeps the file names that match the pattern (null or empty: every file).
  // False when the directory can't be opened.
  bool read(const std::string& directory, const char* pattern);

  const std::vector<std::string>& directories() const { return directories_; }
  const std::vector<std::string>& files() const { return files_; }

  // True when the directory's path is the root "/".
  static bool isRoot(const std::string& directory);

 private:
  std::vector<std::string> directories_;
  std::vector<std::string> files_;
};

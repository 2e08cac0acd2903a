#pragma once
// A file path split into directory, base name and extension (the extension keeps its
// point). The separator is "/"; a trailing "/" on the directory is accepted.

#include "model/AppString.h"

class FilePath {
 public:
  FilePath() = default;
  explicit FilePath(const char* path);
  FilePath(const char* baseName, const char* extension, const char* directory);
  virtual ~FilePath() = default;

  // Replaces the three parts by those of path.
  void split(const char* path);

  // Directory, "/", base name and extension; no separator when the directory is empty or
  // already ends with one. Empty for an empty path.
  AppString fullPath() const;

  // 1 when the file at the full path can be opened for reading, else 0.
  int exists() const;

  const AppString& directory() const { return directory_; }
  const AppString& baseName() const { return baseName_; }
  const AppString& extension() const { return extension_; }
  void setDirectory(const char* directory) { directory_ = directory; }
  void setBaseName(const char* baseName) { baseName_ = baseName; }
  void setExtension(const char* extension) { extension_ = extension; }

 private:
  AppString directory_;
  AppString baseName_;
  AppString extension_;
};

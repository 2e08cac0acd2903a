#pragma once
// A fresh directory for one test, removed with everything in it afterwards.

#include <cstddef>
#include <string>

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }
  // Number of entries in the directory: a failed save must leave no temporary file.
  size_t entryCount() const;

  // Raw bytes of a file ("" when it cannot be read) and writing raw bytes (a failed
  // write fails the test).
  static std::string read(const std::string& path);
  static void write(const std::string& path, const std::string& bytes);

 private:
  std::string path_;
};

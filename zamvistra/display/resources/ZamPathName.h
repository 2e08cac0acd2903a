// A file path split into device, directory, base name and extension. The
// directory is kept in portable syntax: "/" separators, ending in "/" when not
// empty, absolute when it begins with "/". Paths on this system have no drive
// letter, so the device stays empty; backslashes read in system syntax become
// "/".
#pragma once

#include <memory>
#include <string>

namespace plat {
class DirectoryReader;
}

class ZamPathName {
 public:
  // Syntax numbers: 0 and 2 are the system syntax, any other the portable one.
  static constexpr int kSystemSyntax = 2;
  static constexpr int kPortableSyntax = 1;

  ZamPathName();
  explicit ZamPathName(const char* systemPath);
  ZamPathName(const ZamPathName& other);
  ZamPathName& operator=(const ZamPathName& other);
  virtual ~ZamPathName();

  // Results not asked for as new copies (new[]) live in buffers shared by all
  // path names, valid until the next call.
  virtual const char* getDirName(int syntax = kSystemSyntax, bool copy = false) const;
  virtual const char* getDevice(bool copy = false) const;
  virtual const char* getDirectory(int syntax = kSystemSyntax, bool trailingSeparator = true, bool copy = false) const;
  // The directory, its trailing "/" removed unless asked for; "./" (or ".")
  // when there is none.
  const char* getPortableDirectory(bool trailingSeparator = true, bool copy = false) const;
  // Base name, then "." and the extension when there is one.
  virtual const char* getFileName(bool copy = false) const;
  // Directory part followed by the file name.
  virtual const char* getString(int syntax = kSystemSyntax, bool copy = false) const;

  // The first length characters (-1: all); none or empty clears the part.
  void setBaseName(const char* text, int length = -1);
  void setExtension(const char* text, int length = -1);
  // Splits at the first "." ("." and ".." stay whole base names).
  virtual void setFileName(const char* text);
  virtual void setDevice(const char* text, int length = -1);
  virtual void setDirectory(const char* text, int length = -1, int syntax = kSystemSyntax);
  // An absolute directory replaces the stored one, a relative one is appended.
  virtual void addDirectory(const char* text, int length = -1, int syntax = kSystemSyntax);
  // Splits a whole path at its last "/" into directory and file name.
  virtual void setString(const char* text, int length = -1, int syntax = kSystemSyntax);
  // Equal device, directory, base name and extension.
  virtual bool equals(const ZamPathName& other) const;
  // The directories first (the pattern's may hold wildcards; a pattern with no
  // directory matches any), then the file names; "(a|b)" lists alternatives
  // and "*.*" matches every file name.
  virtual bool match(const ZamPathName& pattern) const;
  // Removes "." components; ".." removes itself and the component before it.
  virtual void normalize();

  // An absolute other replaces everything; a relative one's directory is
  // appended and its file name taken.
  void merge(const ZamPathName& other);
  // No part at all.
  bool isEmpty() const;

  bool isDirectory() const;
  bool isReadable() const;
  // The process's current directory becomes this path's directory; false when it has
  // no exact text form.
  bool setCurrentDirectory();
  // This path's directory becomes the process's current directory.
  bool changeCurrentDirectory() const;

  bool openDirectory();
  // The next entry: this path's parts with the entry's name as file name, or,
  // for a subdirectory, added to the directory with the file name cleared. Entries
  // whose names have no exact text form are passed over.
  bool readDirectory(ZamPathName& entry);
  void closeDirectory();

  const std::string& device() const { return device_; }
  const std::string& directory() const { return directory_; }
  const std::string& baseName() const { return baseName_; }
  const std::string& extension() const { return extension_; }

  // True while some path name exists (the shared buffers are alive).
  static bool sharedBuffersExist();

 private:
  void setPortableDirectory(const std::string& text);

  std::string device_;
  std::string directory_;
  std::string baseName_;
  std::string extension_;
  std::unique_ptr<plat::DirectoryReader> reading_;
  std::string readingDirectory_;
};

// '*' matches any run of characters (none included), '?' exactly one.
bool ZamWildcardMatch(const char* text, const char* pattern);
// The file or directory exists (a trailing "/" or "\" removed first).
bool ZamFileExists(const char* path);

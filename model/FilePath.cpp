/*
 * Cuts a path at its last slash and last point into three stored parts, which are joined again
 * whenever the full path is needed.
 */
#include "model/FilePath.h"

#include "platform/FileSystem.h"

#include <string>

FilePath::FilePath(const char* path) { split(path); }

FilePath::FilePath(const char* baseName, const char* extension, const char* directory)
    : directory_(directory), baseName_(baseName), extension_(extension) {}

void FilePath::split(const char* path) {
  // A null path splits like an empty one, into three empty parts.
  const std::string text = path != nullptr ? path : "";
  const size_t slash = text.rfind('/');
  const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  const size_t point = text.rfind('.');
  // A point before the last slash belongs to a directory: "a.b/c" has base name "c" and no
  // extension, while ".frq" is all extension with an empty base name.
  const bool hasExtension = point != std::string::npos && point >= nameStart;
  const size_t nameEnd = hasExtension ? point : text.size();
  // A path in the root directory keeps "/" as its directory.
  directory_ = slash == std::string::npos ? std::string() : text.substr(0, slash == 0 ? 1 : slash);
  baseName_ = text.substr(nameStart, nameEnd - nameStart);
  extension_ = hasExtension ? text.substr(point) : std::string();
}

AppString FilePath::fullPath() const {
  std::string path = directory_.str();
  if (!path.empty() && path.back() != '/') {
    path += '/';
  }
  return AppString(path + baseName_.str() + extension_.str());
}

int FilePath::exists() const {
  return plat::openFileForReading(plat::SystemPath::fromText(fullPath().str())) != nullptr ? 1 : 0;
}

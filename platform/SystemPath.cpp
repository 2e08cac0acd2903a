/*
 * Builds, splits and joins paths as plain bytes, leaving conversion to and from program texts to
 * the functions of Text.h. Nothing here looks at the disk.
 */
#include "platform/SystemPath.h"

#include "platform/Text.h"

namespace plat {

SystemPath SystemPath::fromText(const std::string& text) { return fromBytes(toUtf8(text)); }

SystemPath SystemPath::fromBytes(std::string bytes) {
  SystemPath path;
  path.bytes_ = std::move(bytes);
  return path;
}

SystemPath SystemPath::fromStored(std::string value) {
  // UTF-8 must be tested first, since any bytes pass as a program text: C3 A9 sent through
  // fromText would be encoded again into four bytes.
  if (isUtf8(value)) return fromBytes(std::move(value));
  return fromText(value);
}

std::optional<std::string> SystemPath::text() const { return fromUtf8(bytes_); }

std::string SystemPath::shown() const { return fromUtf8Or(bytes_, kStandIn); }

SystemPath SystemPath::joined(const SystemPath& name) const {
  if (bytes_.empty() || bytes_.back() == '/') return fromBytes(bytes_ + name.bytes_);
  return fromBytes(bytes_ + "/" + name.bytes_);
}

SystemPath SystemPath::directory() const {
  const std::size_t slash = bytes_.rfind('/');
  if (slash == std::string::npos) return SystemPath();
  // For "/a" the slash is at 0, and keeping it tells the root from no folder.
  return fromBytes(bytes_.substr(0, slash == 0 ? 1 : slash));
}

SystemPath SystemPath::fileName() const {
  const std::size_t slash = bytes_.rfind('/');
  return fromBytes(slash == std::string::npos ? bytes_ : bytes_.substr(slash + 1));
}

}  // namespace plat

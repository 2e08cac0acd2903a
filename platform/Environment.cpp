#include "platform/Environment.h"

#include "platform/FileSystem.h"

#include <cstdlib>
#include <unistd.h>
#include <vector>

namespace plat {

std::optional<std::string> getEnvironment(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

std::string moduleFileName() {
  std::vector<char> buffer(4096);
  ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
  if (length <= 0) return std::string();
  return fromSystemPath(std::string(buffer.data(), static_cast<size_t>(length)));
}

std::string systemDirectory() {
  if (auto config = getEnvironment("XDG_CONFIG_HOME"); config && !config->empty()) return fromSystemPath(*config);
  if (auto home = getEnvironment("HOME"); home && !home->empty()) return fromSystemPath(*home) + "/.config";
  return ".";
}

}  // namespace plat

/*
 * Answers questions about the process from its environment and from /proc, with an empty result
 * where the system gives none.
 */
#include "platform/Environment.h"

#include <cstdlib>
#include <unistd.h>
#include <vector>

namespace plat {

std::optional<std::string> getEnvironment(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

SystemPath moduleFileName() {
  std::vector<char> buffer(4096);
  // readlink writes no terminating NUL, so the returned length alone bounds the name.
  ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
  if (length <= 0) return SystemPath();
  return SystemPath::fromBytes(std::string(buffer.data(), static_cast<size_t>(length)));
}

SystemPath systemDirectory() {
  // A variable that is set but empty counts as missing, and the next choice applies.
  if (auto config = getEnvironment("XDG_CONFIG_HOME"); config && !config->empty())
    return SystemPath::fromBytes(*config);
  if (auto home = getEnvironment("HOME"); home && !home->empty())
    return SystemPath::fromBytes(*home).joined(SystemPath::fromBytes(".config"));
  return SystemPath::fromBytes(".");
}

}  // namespace plat

// The display's settings: environment variables, then ini files.
#include "zamvistra/display/ZamDisplay.h"

#include "platform/Environment.h"
#include "platform/FileSystem.h"
#include "zamvistra/display/ZamDisplayResources.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int kResourceBufferSize = 128;
char resourceBuffer[kResourceBufferSize];
std::string environmentBuffer;

}  // namespace

const char* ZamDisplay::getResource(const char* key, const char* defaultValue, const char* section) {
  if (key == nullptr) return defaultValue;
  std::vector<std::string> sections;
  if (section != nullptr) {
    sections.push_back(section);
  } else {
    sections.push_back(name_);
    sections.push_back("OrzoVistra");
  }
  const std::string* value = resources()->findSetting(key, sections);
  if (value == nullptr) return defaultValue;
  std::size_t length = std::min(value->size(), std::size_t(kResourceBufferSize - 1));
  value->copy(resourceBuffer, length);
  resourceBuffer[length] = '\0';
  return resourceBuffer;
}

const char* ZamDisplay::getEnvOrResource(const char* variable, const char* key, const char* defaultValue) {
  if (variable != nullptr) {
    if (auto value = plat::getEnvironment(variable)) {
      // The environment holds the system's names ("ZAMHOME", "ZAMDB"); the toolkit's are Latin-1.
      environmentBuffer = plat::fromSystemPath(*value);
      return environmentBuffer.c_str();
    }
  }
  return getResource(key ? key : variable, defaultValue);
}

// The display's settings: environment variables, then ini files.
#include "zamvistra/display/ZamDisplay.h"

#include "platform/Environment.h"
#include "platform/Profile.h"
#include "zamvistra/display/ZamPathName.h"

#include <vector>

namespace {

constexpr int kResourceBufferSize = 128;
char resourceBuffer[kResourceBufferSize];
std::string environmentBuffer;

}  // namespace

const char* ZamDisplay::getResource(const char* key, const char* defaultValue, const char* section) {
  if (key == nullptr) return defaultValue;
  ZamPathName program(plat::moduleFileName().c_str());
  bool haveProgram = !program.baseName().empty();
  std::string directory = program.getDirectory();
  std::string programName = program.baseName();
  std::vector<std::string> files;
  files.push_back(directory + name_ + ".ini");
  if (haveProgram) files.push_back(directory + programName + ".ini");
  files.push_back(name_ + ".ini");
  if (haveProgram) files.push_back(programName + ".ini");
  files.push_back(directory + "vistra.ini");
  files.push_back("vistra.ini");
  std::vector<std::string> sections;
  if (section != nullptr) {
    sections.push_back(section);
  } else {
    sections.push_back(name_);
    sections.push_back("OrzoVistra");
  }
  for (const std::string& file : files) {
    for (const std::string& name : sections) {
      std::size_t length = plat::getProfileString(name.c_str(), key, "", resourceBuffer, kResourceBufferSize, file);
      if (length > 0) return resourceBuffer;
    }
  }
  return defaultValue;
}

const char* ZamDisplay::getEnvOrResource(const char* variable, const char* key, const char* defaultValue) {
  if (variable != nullptr) {
    if (auto value = plat::getEnvironment(variable)) {
      environmentBuffer = *value;
      return environmentBuffer.c_str();
    }
  }
  return getResource(key ? key : variable, defaultValue);
}

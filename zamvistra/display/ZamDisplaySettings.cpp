// The display's settings: environment variables, then ini files.
#include "zamvistra/display/ZamDisplay.h"

#include "platform/Environment.h"
#include "platform/SystemPath.h"
#include "zamvistra/display/messages/ZamErrorHandler.h"
#include "zamvistra/display/ZamDisplayResources.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kResourceBufferSize = 128;
char resourceBuffer[kResourceBufferSize];
std::string environmentBuffer;
std::string pathBuffer;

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
  // A text setting keeps the length the toolkit always gave it.
  std::size_t length = std::min(value->size(), std::size_t(kResourceBufferSize - 1));
  value->copy(resourceBuffer, length);
  resourceBuffer[length] = '\0';
  return resourceBuffer;
}

const char* ZamDisplay::getEnvText(const char* variable) {
  std::optional<std::string> value = plat::getEnvironment(variable);
  if (!value) return nullptr;
  // The environment holds the system's names ("ZAMHOME", "ZAMDB"); the toolkit keeps
  // them as texts, and one without an exact text form would name another file.
  const plat::SystemPath path = plat::SystemPath::fromBytes(*value);
  if (std::optional<std::string> text = path.text()) {
    environmentBuffer = *text;
    return environmentBuffer.c_str();
  }
  // A setting read again (a look's keys are) is told once: the user is to know it, not to
  // answer it at every look-up. The message file is not read yet when these are (ZAMDB
  // names it), so the text is in the program's language itself, with the reason the file
  // chooser gives for such a name.
  if (refusedVariables_.insert(std::string(variable) + "=" + *value).second)
    ZamError(
        "%s est refus\xE9 : le programme nomme ses fichiers par ses propres textes, qui ne peuvent pas \xE9"
        "crire %s. %s est tenu pour non d\xE9"
        "fini.",
        variable, path.shown().c_str(), variable);
  return nullptr;
}

const char* ZamDisplay::getPathResource(const char* key, const char* defaultValue) {
  if (key == nullptr) return defaultValue;
  const std::string* value = resources()->findSetting(key, {name_, "OrzoVistra"});
  if (value == nullptr) return defaultValue;
  // The settings file holds the system's name of the file (UTF-8, as an editor of this
  // system writes it) or an older file's text; either is read as the bytes it names, once,
  // and only a name the program's texts spell exactly is given on as a text. Read as a
  // text itself, a UTF-8 name would be converted a second time and name another file.
  const plat::SystemPath path = plat::SystemPath::fromStored(*value);
  if (std::optional<std::string> text = path.text()) {
    pathBuffer = *text;
    return pathBuffer.c_str();
  }
  if (refusedVariables_.insert(std::string(key) + "=" + *value).second)
    ZamError(
        "Le r\xE9glage %s est refus\xE9 : le programme nomme ses fichiers par ses propres textes, qui ne peuvent pas "
        "\xE9"
        "crire %s. Le r\xE9glage est tenu pour absent.",
        key, path.shown().c_str());
  return defaultValue;
}

const char* ZamDisplay::getEnvOrPathResource(const char* variable, const char* key, const char* defaultValue) {
  if (const char* value = getEnvText(variable)) return value;
  return getPathResource(key, defaultValue);
}

const char* ZamDisplay::getEnvOrResource(const char* variable, const char* key, const char* defaultValue) {
  if (const char* value = variable != nullptr ? getEnvText(variable) : nullptr) return value;
  return getResource(key ? key : variable, defaultValue);
}

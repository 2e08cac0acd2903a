#include "kernel/run/setup.h"

#include "kernel/run/erreur.h"
#include "kernel/text/FortranFormat.h"
#include "kernel/text/InputText.h"
#include "platform/InputFile.h"
#include "platform/SystemPath.h"
#include "platform/Text.h"

namespace kernel {

namespace {
constexpr std::size_t kSettingsLineLength = 265;
const std::string kKey = "noyauPath=";
}  // namespace

std::string concatChemin(const std::string& directory, const std::string& file) {
  std::string dir = withoutTrailingBlanks(directory);
  if (dir.empty() || dir.back() == '/') return dir + file;
  return dir + "/" + file;
}

std::string setup(const std::string& settingsFile, const std::function<const char*(const char*)>& getenv) {
  plat::InputFile in;
  const std::string settingsName = cheminMessage(settingsFile);
  if (!openInputFile(in, settingsFile)) erreur("setup", 1300, "erreur de lecture de " + settingsName);
  InputText text(in, settingsName, kMaxSettingsBytes);
  std::string line;
  bool found = false;
  while (text.next()) {
    line = text.line();
    // A file saved as UTF-8 with a byte-order mark: the mark is no part of its first line.
    if (text.lineNumber() == 1) line.erase(0, plat::utf8ByteOrderMarkLength(line));
    if (line.compare(0, kKey.size(), kKey) == 0) {
      found = true;
      break;
    }
  }
  if (!found) erreur("setup", 1301, "erreur de lecture de " + settingsName);
  in.close();
  if (in.fail()) erreur("setup", 1303, "erreur de fermeture de " + settingsName);

  // The value is a system path as brak.ini holds one: UTF-8 as it stands, else the
  // Windows-1252 text of an older file; an environment variable's value is the system's.
  // The encoding is decided on the whole value: a value cut to the line's field could end
  // inside a character and name a look-alike folder, so one the field cannot hold is
  // refused (blanks after it are no part of it).
  std::string value = withoutTrailingBlanks(line.substr(kKey.size()));
  if (kKey.size() + value.size() > kSettingsLineLength)
    erreur("setup", 1301, "erreur de lecture de " + settingsName + " : chemin du noyau trop long");
  std::string kernelPath = plat::SystemPath::fromStored(value).bytes();
  if (!value.empty() && value[0] == '$') {
    std::string name = value.substr(1);
    const char* fromEnvironment = name.empty() || !getenv ? nullptr : getenv(name.c_str());
    kernelPath = fromEnvironment ? withoutTrailingBlanks(fromEnvironment) : std::string();
  }
  if (kernelPath.empty()) erreur("setup", 1320, "chemin du noyau vide");
  return concatChemin(kernelPath, "data");
}

}  // namespace kernel

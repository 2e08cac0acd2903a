#include "kernel/run/setup.h"

#include "kernel/run/erreur.h"
#include "kernel/text/FortranFormat.h"
#include "kernel/text/InputText.h"

#include <fstream>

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
  std::ifstream in(settingsFile, std::ios::binary);
  if (!in) erreur("setup", 1300, "erreur de lecture de " + settingsFile);
  InputText text(in, settingsFile, kMaxSettingsBytes);
  std::string line;
  bool found = false;
  while (text.next()) {
    line = text.line().substr(0, kSettingsLineLength);
    if (line.compare(0, kKey.size(), kKey) == 0) {
      found = true;
      break;
    }
  }
  if (!found) erreur("setup", 1301, "erreur de lecture de " + settingsFile);
  in.close();
  if (in.fail()) erreur("setup", 1303, "erreur de fermeture de " + settingsFile);

  std::string value = withoutTrailingBlanks(line.substr(kKey.size()));
  std::string kernelPath = value;
  if (!value.empty() && value[0] == '$') {
    std::string name = value.substr(1);
    const char* fromEnvironment = name.empty() || !getenv ? nullptr : getenv(name.c_str());
    kernelPath = fromEnvironment ? withoutTrailingBlanks(fromEnvironment) : std::string();
  }
  if (kernelPath.empty()) erreur("setup", 1320, "chemin du noyau vide");
  return concatChemin(kernelPath, "data");
}

}  // namespace kernel

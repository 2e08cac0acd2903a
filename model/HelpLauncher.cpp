#include "model/HelpLauncher.h"

#include "model/Settings.h"
#include "model/ToolkitHooks.h"
#include "platform/BrowserLaunch.h"
#include "platform/FileSystem.h"

#include <cstdio>

namespace {

// Letters, digits and "-._~" stand for themselves in a URL; keep names those in
// addition that may stay as they are in its part.
std::string percentEncoded(const std::string& text, const char* keep) {
  std::string encoded;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
                       std::string("-._~").find(c) != std::string::npos;
    if (plain || (byte != 0 && std::string(keep).find(c) != std::string::npos)) {
      encoded += c;
      continue;
    }
    char escape[4];
    std::snprintf(escape, sizeof escape, "%%%02X", byte);
    encoded += escape;
  }
  return encoded;
}

}  // namespace

plat::SystemPath helpPagePath(const plat::SystemPath& helpDirectory, const char* page) {
  std::string path = helpDirectory.bytes();
  const std::string name = plat::SystemPath::fromText(page != nullptr ? page : "").bytes();
  if (!path.empty() && path.back() != '/' && (name.empty() || name[0] != '/')) {
    path += '/';
  }
  return plat::SystemPath::fromBytes(path + name);
}

std::string helpPageUrl(const plat::SystemPath& helpDirectory, const char* page) {
  const std::string name = page != nullptr ? page : "";
  const std::size_t mark = name.find('#');
  // A file URL carries the bytes of the system's name of the file.
  const plat::SystemPath path = plat::absolutePath(helpPagePath(helpDirectory, name.substr(0, mark).c_str()));
  std::string url = "file://" + percentEncoded(path.bytes(), "/");
  if (mark != std::string::npos) url += "#" + percentEncoded(name.substr(mark + 1), "");
  return url;
}

bool openHelpPage(const char* page) { return openHelpPage(theSettings().browser, theSettings().helpDirectory, page); }

bool openHelpPage(const plat::SystemPath& browser, const plat::SystemPath& helpDirectory, const char* page) {
  if (plat::launchBrowser(browser, plat::SystemPath::fromBytes(helpPageUrl(helpDirectory, page)))) {
    return true;
  }
  // The user pressed F1 or chose a help command: nothing showing up would leave him
  // waiting for a page that never comes.
  const std::string message =
      browser.empty() ? std::string(
                            "Aucun navigateur n'est d\xE9"
                            "fini pour l'aide (r\xE9glage \"browser\" du fichier "
                            "brak.ini).")
                      : "Le navigateur \"" + browser.shown() +
                            "\" n'a pas pu \xEAtre lanc\xE9 pour l'aide (r\xE9glage \"browser\" du fichier brak.ini).";
  toolkitNotice(kHelpNoticeTitle, message.c_str());
  return false;
}

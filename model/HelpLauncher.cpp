#include "model/HelpLauncher.h"

#include "model/Settings.h"
#include "platform/BrowserLaunch.h"

std::string helpPagePath(const std::string& helpDirectory, const char* page) {
  std::string path = helpDirectory;
  const std::string name = page != nullptr ? page : "";
  if (!path.empty() && path.back() != '/' && (name.empty() || name[0] != '/')) {
    path += '/';
  }
  return path + name;
}

bool openHelpPage(const char* page) { return openHelpPage(theSettings().browser, theSettings().helpDirectory, page); }

bool openHelpPage(const std::string& browser, const std::string& helpDirectory, const char* page) {
  return plat::launchBrowser(browser, helpPagePath(helpDirectory, page));
}

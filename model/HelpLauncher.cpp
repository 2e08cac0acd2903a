#include "model/HelpLauncher.h"

#include "model/Settings.h"
#include "model/ToolkitHooks.h"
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
  if (plat::launchBrowser(browser, helpPagePath(helpDirectory, page))) {
    return true;
  }
  // The user pressed F1 or chose a help command: nothing showing up would leave him
  // waiting for a page that never comes.
  const std::string message =
      browser.empty() ? std::string(
                            "Aucun navigateur n'est d\xE9"
                            "fini pour l'aide (r\xE9glage \"browser\" du fichier "
                            "brak.ini).")
                      : "Le navigateur \"" + browser +
                            "\" n'a pas pu \xEAtre lanc\xE9 pour l'aide (r\xE9glage \"browser\" du fichier brak.ini).";
  toolkitPrint(message.c_str());
  return false;
}

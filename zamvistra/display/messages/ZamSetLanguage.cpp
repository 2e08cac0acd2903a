/*
 * Sets the run-time library's locale first, then hands the character-type name read back from it
 * to the toolkit's locale object, so the order of the two steps matters.
 */
#include "zamvistra/display/messages/ZamSetLanguage.h"

#include "platform/Locale.h"
#include "zamvistra/display/messages/ZamErrorHandler.h"
#include "zamvistra/display/messages/ZamLocale.h"

#include <string>

int ZamSetLanguage() {
  if (!plat::setLocale(plat::LocaleCategory::All, "")) {
    ZamWarning("ZamSetLanguage: Cannot open locale");
    return 0;
  }
  std::string name = plat::currentLocale(plat::LocaleCategory::CharacterType);
  int answer = ZamLocale::get().setLocale(name.c_str(), false);
  if (answer == 0) ZamWarning("ZamSetLanguage: locale not supported by Orzo Vistra");
  return answer;
}

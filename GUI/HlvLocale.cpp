/*
 * Sets the numeric category last, so that ZamSetLanguage cannot override it.
 */
#include "GUI/HlvLocale.h"

#include "platform/Locale.h"
#include "zamvistra/display/messages/ZamSetLanguage.h"

void setHlvLocale() {
  ZamSetLanguage();
  plat::setLocale(plat::LocaleCategory::Numeric, "C");
}

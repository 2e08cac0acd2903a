/*
 * Builds and tears down the display, and looks up translations with a fallback text.
 */
#include "zamvistra/display/ZamDisplay.h"

#include "zamvistra/display/messages/ZamMessageDatabase.h"
#include "zamvistra/display/resources/ZamPathName.h"
#include "zamvistra/display/support/ZamList.h"
#include "zamvistra/display/views/ZamEvent.h"

ZamDisplay::ZamDisplay(const char* name) : name_(name && *name ? name : "OrzoVistra") {}

ZamDisplay::~ZamDisplay() {
  closeDisplay();
  releaseResources();
  clearPath(userPath_);
  clearPath(systemPath_);
  delete userPath_;
  delete systemPath_;
  delete database_;
  delete lastButtonEvent_;
}

int ZamGetVersion() { return 300; }

const char* ZamDisplay::translate(ZamDisplay* display, const char* key, const char* fallback) {
  const char* text = display ? display->getMessage(key) : key;
  // With no display, text was set to key, so this pointer comparison gives the fallback, as it
  // does for a key getMessage hands back.
  return text == key || text == nullptr ? fallback : text;
}

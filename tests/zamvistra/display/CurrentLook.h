// Makes a look the display's current one (1 windows, 2 win95), made on first
// use, as a change of look while the program runs does.
#pragma once

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/ZamDisplayResources.h"
#include "zamvistra/display/looks/ZamLookFeel.h"

inline void makeLookCurrent(ZamDisplay& display, int number) {
  ZamDisplayResources* resources = display.resources();
  ZamLookFeel* look = resources->look(number);
  if (look == nullptr) {
    int made = number;
    look = ZamLookFeel::create(&display, number, &made);
    resources->setLook(made, look);
  }
  resources->setCurrentLook(number, look);
}

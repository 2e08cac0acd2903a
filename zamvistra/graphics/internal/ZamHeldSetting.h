#pragma once
// A setting passed through a graphic's holder to the graphic, and whether the graphic took it:
// the holder's call gives back nothing, so the answer travels with the setting.

#include "zamvistra/display/values/ZamValue.h"

struct ZamHeldSetting {
  ZamValue& value;
  bool taken;
};

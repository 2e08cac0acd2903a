// The windowed program's settings file, read into the settings.
#include "FuzzInput.h"
#include "FuzzTarget.h"
#include "model/IniFile.h"
#include "model/Settings.h"

HLV_FUZZ_TARGET(SettingsFile) {
  static fuzz::ScratchFile file(".ini");
  IniFile ini(plat::SystemPath::fromText(file.write(fuzz::text(data, size)).c_str()));
  Settings settings;
  settings.load(ini);
  return 0;
}

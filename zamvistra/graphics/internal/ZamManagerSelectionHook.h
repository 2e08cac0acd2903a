// Told when the selection of a manager changes: once at the start and once
// at the end of a change, and for each object selected or deselected.
#pragma once

#include "zamvistra/display/support/ZamSerial.h"

class ZamGraphic;

class ZamManagerSelectionHook {
 public:
  virtual ~ZamManagerSelectionHook() = default;
  virtual void beginSelectionChange() {}
  virtual void endSelectionChange() {}
  virtual void objectSelectionChanged(ZamGraphic*, bool) {}
  // Tells the hook from a later one made at its address.
  std::uint64_t getSerial() const { return serial_; }

 private:
  std::uint64_t serial_ = ZamNextSerial();
};

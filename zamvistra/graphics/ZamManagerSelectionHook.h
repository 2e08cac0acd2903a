// Told when the selection of a manager changes: once at the start and once
// at the end of a change, and for each object selected or deselected.
#pragma once

class ZamGraphic;

class ZamManagerSelectionHook {
 public:
  virtual ~ZamManagerSelectionHook() = default;
  virtual void beginSelectionChange() {}
  virtual void endSelectionChange() {}
  virtual void objectSelectionChanged(ZamGraphic*, bool) {}
};

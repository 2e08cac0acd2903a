// "MoveReshape": the first button moves an object as "Move" does, the
// others reshape it as "Reshape" does.
#pragma once

#include "zamvistra/graphics/internal/ZamMoveInteractor.h"
#include "zamvistra/graphics/internal/ZamReshapeInteractor.h"

class ZamMoveReshapeInteractor : public ZamViewInteractor {
 public:
  bool handleEvent(ZamGraphic* object, ZamEvent& event, ZamContainer* container,
                   const ZamTransformer* transformer) override;
  const char* getName() const override { return "MoveReshape"; }

  // The shared instance registered as "MoveReshape".
  static ZamViewInteractor* instance();

 private:
  ZamMoveInteractor move_;
  ZamReshapeInteractor reshape_;
};

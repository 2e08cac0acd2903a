// "Move": the first button drags an object; an exclusive-or ghost of it
// follows the pointer and the object moves there on release, its position
// attributes following.
#pragma once

#include "zamvistra/display/drawing/ZamPoint.h"
#include "zamvistra/display/drawing/ZamRect.h"
#include "zamvistra/graphics/interactors/ZamViewInteractor.h"

class ZamMoveInteractor : public ZamViewInteractor {
 public:
  bool handleEvent(ZamGraphic* object, ZamEvent& event, ZamContainer* container,
                   const ZamTransformer* transformer) override;
  const char* getName() const override { return "Move"; }
  // Moves the object so that its box starts at the origin (in the object's
  // own coordinates); its position attributes follow.
  virtual void doIt(ZamGraphic* object, ZamContainer* container, const ZamPoint& origin);
  // Told each new place of the ghost's box origin; nothing here.
  virtual void positionHook(ZamGraphic* object, ZamContainer* container, const ZamPoint& origin);
  // The object drawn in exclusive-or, moved by the offset, through the
  // transformer: drawn twice at one place it is gone.
  virtual void drawGhost(ZamGraphic* object, ZamContainer* container, const ZamPoint& offset,
                         const ZamTransformer* transformer);

  // The shared instance registered as "Move".
  static ZamViewInteractor* instance();
  // One drag at a time, for the whole program.
  static bool isDragging() { return state_.object != nullptr; }

 private:
  struct State {
    ZamGraphic* object = nullptr;
    ZamPoint start;  // the box origin in the object's coordinates
    ZamPoint grab;   // from the pointer to the box origin, in view
    ZamPoint offset;
  };
  bool press(ZamGraphic* object, const ZamEvent& event, ZamContainer* container, const ZamTransformer* transformer);
  // The box origin under the pointer, in the object's coordinates.
  static ZamPoint originAt(const ZamEvent& event, const ZamTransformer* transformer);

  static State state_;
};

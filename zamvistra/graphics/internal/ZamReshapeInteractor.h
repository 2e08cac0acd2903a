// "Reshape": the second button (or the fourth where the display emulates
// it) pulls one corner of an object while the opposite corner mirrors it
// through the object's centre; an exclusive-or rectangle shows the new
// box and the object takes it on release.
#pragma once

#include "zamvistra/display/drawing/ZamRect.h"
#include "zamvistra/graphics/interactors/ZamViewInteractor.h"

#include <cstdint>

class ZamReshapeInteractor : public ZamViewInteractor {
 public:
  bool handleEvent(ZamGraphic* object, ZamEvent& event, ZamContainer* container,
                   const ZamTransformer* transformer) override;
  const char* getName() const override { return "Reshape"; }
  // Moves the object onto the rectangle, then resizes it to it (in the
  // object's own coordinates); its position attributes follow. A rectangle
  // without area changes nothing: the object could not be reached again.
  virtual void doIt(ZamGraphic* object, ZamContainer* container, const ZamRect& rect);
  // Told each new rectangle of the ghost; nothing here.
  virtual void positionHook(ZamGraphic* object, ZamContainer* container, const ZamRect& rect);
  // The rectangle's outline in exclusive-or through the transformer.
  virtual void drawGhost(ZamGraphic* object, ZamContainer* container, const ZamRect& rect,
                         const ZamTransformer* transformer);

  // The shared instance registered as "Reshape".
  static ZamViewInteractor* instance();
  // One reshape at a time, for the whole program.
  static bool isDragging() { return state_.object != nullptr; }

 private:
  struct State {
    ZamGraphic* object = nullptr;
    ZamRect ghost;
  };
  // The button that reshapes under the display's settings, or 0.
  static std::uint16_t buttonFor(const ZamEvent& event, ZamContainer* container);
  // The rectangle centred on the object's box with a corner under the pointer.
  static bool ghostAt(ZamGraphic* object, const ZamEvent& event, const ZamTransformer* transformer, ZamRect& rect);

  static State state_;
};

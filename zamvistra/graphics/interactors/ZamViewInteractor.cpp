/*
 * Supplies what the interactors share and the table that finds them by name. An interactor is
 * attached to an object as a property word, which of() and set() convert from and to a pointer.
 * The lookups first register the built-in names, then call the factory found, which answers its
 * shared instance. The protected helpers test the pointer, show the pressed look and publish an
 * object's new box.
 */
#include "zamvistra/graphics/interactors/ZamViewInteractor.h"

#include "zamvistra/display/drawing/ZamTransformer.h"
#include "zamvistra/display/messages/ZamErrorHandler.h"
#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/graphics/ZamContainer.h"
#include "zamvistra/graphics/ZamGraphic.h"
#include "zamvistra/graphics/interactors/ZamButtonInteractor.h"
#include "zamvistra/graphics/internal/ZamChartInteractorModule.h"
#include "zamvistra/graphics/internal/ZamMoveReshapeInteractor.h"
#include "zamvistra/graphics/internal/ZamRepeatButtonInteractor.h"
#include "zamvistra/graphics/internal/ZamToggleInteractor.h"

#include <map>
#include <string>

namespace {

// The shared instances belong to their factories, which free them at exit.
std::map<std::string, ZamViewInteractorFactory>& viewInteractorFactories() {
  // Created at the first call, so registration works even during static initialisation, and never
  // deleted, so lookups still work during exit.
  static auto* table = new std::map<std::string, ZamViewInteractorFactory>;  // see ZamAtExit.h
  return *table;
}

}  // namespace

bool ZamViewInteractor::handleEvent(ZamGraphic*, ZamEvent&, ZamContainer*, const ZamTransformer*) { return false; }

ZamViewInteractor* ZamViewInteractor::of(const ZamGraphic* object) {
  return reinterpret_cast<ZamViewInteractor*>(object->getProperty(ZamGraphicSymbols::get().interactor));
}

void ZamViewInteractor::set(ZamGraphic* object, ZamViewInteractor* interactor) {
  ZamSymbol* key = ZamGraphicSymbols::get().interactor;
  if (interactor == nullptr)
    object->removeProperty(key);
  else
    object->setProperty(key, reinterpret_cast<ZamWord>(interactor));
}

bool ZamViewInteractor::pointerInside(ZamGraphic* object, const ZamEvent& event, const ZamTransformer* transformer) {
  ZamPoint p{event.x, event.y};
  // The object is tested with both positions: q is mapped back to object coordinates, while p
  // stays as the event gave it. Without a transformer they are equal.
  ZamPoint q = p;
  if (transformer != nullptr) transformer->inverse(q);
  return object->contains(q, p, transformer);
}

void ZamViewInteractor::invertAndShow(ZamGraphic* object, ZamContainer* container) {
  object->invert(0);
  container->reDrawObject(object);
}

void ZamViewInteractor::setPositionAttributes(ZamGraphic* object, ZamContainer* container) {
  ZamRect box;
  object->boundingBox(box, nullptr);
  // Doubles hold the sum of a 32-bit position and width without overflow. A left of 10 and a width
  // of 40 give a right of 50, one past the last unit covered.
  const double left = box.x, top = box.y;
  const double right = left + box.width, bottom = top + box.height;
  const struct {
    const char* name;
    double value;
  } sides[] = {{"ZamXAttribute", left},  {"ZamLeftAttribute", left},   {"ZamYAttribute", top},
               {"ZamTopAttribute", top}, {"ZamRightAttribute", right}, {"ZamBottomAttribute", bottom}};
  for (const auto& side : sides) object->propagateDoubleAttribute(side.name, side.value, container);
}

void ZamRegisterViewInteractor(const char* name, ZamViewInteractorFactory factory) {
  if (name == nullptr || factory == nullptr) return;
  // Registering a name again replaces its earlier factory.
  viewInteractorFactories()[name] = factory;
}

ZamViewInteractor* ZamGetViewInteractor(const char* name) {
  ZamViewInteractorModuleInit();
  // A null name is sent straight to the not-found branch, since a std::string key cannot be built
  // from it.
  auto found = name != nullptr ? viewInteractorFactories().find(name) : viewInteractorFactories().end();
  if (found == viewInteractorFactories().end()) {
    ZamError("ZamGetViewInteractor: %s not registered", name != nullptr ? name : "");
    return nullptr;
  }
  return found->second();
}

ZamViewInteractor* ZamFindViewInteractor(const char* name) {
  if (name == nullptr) return nullptr;
  ZamViewInteractorModuleInit();
  auto found = viewInteractorFactories().find(name);
  return found == viewInteractorFactories().end() ? nullptr : found->second();
}

// Compares addresses with the two shared instances, so a button constructed separately with its
// own handler does not count, nor does "RButton".
bool ZamIsGraphicButtonInteractor(const ZamViewInteractor* interactor) {
  return interactor == ZamButtonInteractor::instance() || interactor == ZamToggleInteractor::instance();
}

void ZamViewInteractorModuleInit() {
  // The static initialiser runs once, however often the lookups call this. Nothing called inside
  // it may look up an interactor, as that would re-enter the initialisation. A factory registered
  // earlier under one of these names is replaced here.
  static const bool done = [] {
    ZamRegisterViewInteractor("Button", ZamButtonInteractor::instance);
    ZamRegisterViewInteractor("RButton", ZamRepeatButtonInteractor::instance);
    ZamRegisterViewInteractor("Toggle", ZamToggleInteractor::instance);
    ZamRegisterViewInteractor("Move", ZamMoveInteractor::instance);
    ZamRegisterViewInteractor("Reshape", ZamReshapeInteractor::instance);
    ZamRegisterViewInteractor("MoveReshape", ZamMoveReshapeInteractor::instance);
    ZamChartInteractorModuleInit();
    return true;
  }();
  (void)done;
}

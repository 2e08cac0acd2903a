/*
 * Puts one graphic into a panel, built in code or parsed from text, hooks a counting callback onto
 * it and feeds events to the container. Both routes end in watch, so counting and drawing are set
 * up the same way however the object arrived.
 */
#include "InteractorPanelFixture.h"

#include "zamvistra/graphics/CallCounter.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/graphics/ZamGraphic.h"
#include "zamvistra/graphics/interactors/ZamViewInteractor.h"
#include "zamvistra/graphics/shapes/ZamFilledRectangle.h"

#include <sstream>

namespace {

const char* const kFixturePanelHead =
    "// Zam Version: 3.0\n// File generated: x\n// Creator class: ZamContainerOutput\nPalettes 1\n"
    "0 \"white\" \"red\" \"default\" \"StockedDefaultGui\" 0 solid solid 0 0 0\n";

}  // namespace

void InteractorPanel::place(const char* name, ZamGraphic* object, ZamViewInteractor* interactor) {
  b.container->addObject(name, object, false);
  if (interactor != nullptr) ZamViewInteractor::set(object, interactor);
  watch(object);
}

ZamGraphic* InteractorPanel::read(const std::string& objects, const char* name) {
  std::istringstream in(kFixturePanelHead + objects);
  // A failed read returns before the lookup, so no callback is added and the panel is not redrawn.
  if (!b.container->read(in)) return nullptr;
  ZamGraphic* object = b.container->getObject(name);
  if (object != nullptr) watch(object);
  return object;
}

void InteractorPanel::watch(ZamGraphic* object) {
  // The data word is the address of fired, so this panel must not move while the object can still
  // call back.
  object->addCallback(ZamGraphicSymbols::get().genericCallback, countCallInData, reinterpret_cast<ZamWord>(&fired));
  b.container->reDraw();
}

void InteractorPanel::send(std::vector<ZamEvent> events) {
  // Results are appended, so taken runs on over several calls, one entry per event in the order
  // sent.
  for (ZamEvent& event : events) taken.push_back(b.container->takeInput(event));
}

BoxPanel::BoxPanel(ZamViewInteractor* interactor) {
  box = new ZamFilledRectangle(b.display.get(), ZamRect{20, 20, 30, 20}, b.red);
  place("Box", box, interactor);
}

ZamRect BoxPanel::boxNow() const {
  ZamRect r;
  box->boundingBox(r, nullptr);
  return r;
}

#include "zamvistra/graphics/panelfiles/ZamContainerOutputFile.h"

#include "zamvistra/graphics/ZamContainer.h"
#include "zamvistra/graphics/ZamGraphic.h"
#include "zamvistra/graphics/ZamGraphicHolder.h"
#include "zamvistra/graphics/interactors/ZamViewInteractor.h"
#include "zamvistra/graphics/internal/ZamSmartSet.h"
#include "zamvistra/graphics/panelfiles/ZamContainerInputFile.h"

#include <ostream>

ZamContainerOutputFile::ZamContainerOutputFile(std::ostream& out, ZamContainer* container)
    : ZamOutputFile(out, container->getHolder()), container_(container) {}

void ZamContainerOutputFile::writeObject(ZamGraphic* object) {
  ZamOutputFile::writeObject(object);
  // A member of a set has no number and, like the reader expects, no flags.
  if (entryNumber(object) < 0) return;
  // A member of a smart set is written under its own name: the set gives
  // it the composed one again when the file is read.
  const char* name = ZamSmartSet::of(object) != nullptr ? ZamSmartSet::getOwnName(object) : object->getName();
  bool callbacks = object->hasPersistentCallbacks();
  ZamViewInteractor* interactor = ZamViewInteractor::of(object);
  std::int32_t flags = 0;
  if (!container_->isVisible(object)) flags |= ZamContainerInputFile::kHidden;
  if (name != nullptr) flags |= ZamContainerInputFile::kNamed;
  if (interactor != nullptr) flags |= ZamContainerInputFile::kInteractor;
  if (callbacks) flags |= ZamContainerInputFile::kCallbacks;
  if (ZamWord mode = object->getProperty(ZamContainerInputFile::storedModeKey()))
    flags |= ZamContainerInputFile::kModeStored | (mode == 1 ? ZamContainerInputFile::kModeCopy : 0);
  out_ << ' ' << flags;
  if (name != nullptr) {
    out_ << ' ';
    writeQuoted(name);
  }
  if (interactor != nullptr) {
    out_ << ' ';
    writeQuoted(interactor->getName());
  }
  if (callbacks) object->writeCallbacks(out_);
}

void ZamContainerOutputFile::writeOwnSections() {
  ZamGraphicHolder* holder = container_->getHolder();
  if (!holder->hasLayout()) return;
  out_ << "GeometryHandlers\n";
  holder->writeGuides(out_, [this](const ZamGraphic* object) { return numberOf(object); });
}

#include "zamvistra/graphics/panelfiles/ZamContainerInputFile.h"

#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/graphics/ZamContainer.h"
#include "zamvistra/graphics/ZamGraphic.h"
#include "zamvistra/graphics/interactors/ZamViewInteractor.h"

#include <string>

ZamContainerInputFile::ZamContainerInputFile(ZamContainer* container, std::istream& in)
    : ZamInputFile(container->getDisplay(), in, container->getHolder()), container_(container) {}

ZamGraphic* ZamContainerInputFile::readObject() {
  std::int32_t number = 0;
  ZamGraphic* object = readObjectEntry(number);
  // Set members (numbered -1 by the writer) belong to their set, never to the container.
  if (object == nullptr || number < 0 || readingMembers()) return object;
  std::int32_t flags = 0;
  std::string name;
  if (!readInt(flags) || ((flags & kNamed) && !readQuoted(name))) {
    delete object;
    fail("%s::readObject: Bad object flags%s");
    return nullptr;
  }
  // From here on the container owns the object.
  if (flags & kNamed)
    container_->addObject(name.c_str(), object, false);
  else
    container_->addObject(object, false);
  if (flags & kHidden) container_->setVisible(object, false, false);
  if (flags & kInteractor) {
    // An unregistered name is reported and leaves the object without one.
    std::string interactor;
    if (readStringOrWord(interactor)) ZamViewInteractor::set(object, ZamGetViewInteractor(interactor.c_str()));
  }
  if (flags & kModeStored) {
    std::int32_t mode = (flags & kModeCopy) ? 0 : 1;
    object->setMode(mode);
    object->setProperty(storedModeKey(), ZamWord(mode + 1));
  }
  if ((flags & kCallbacks) && !object->readCallbacks(stream())) {
    fail("%s::readObject: Bad callback list%s");
    return nullptr;
  }
  if (!stream()) {
    fail("%s::readObject: Bad object entry%s");
    return nullptr;
  }
  return object;
}

ZamSymbol* ZamContainerInputFile::storedModeKey() {
  static ZamSymbol* key = ZamGetSymbol("__zamStoredMode", 1);
  return key;
}

bool ZamContainerInputFile::parseBlock(const std::string& keyword) {
  return keyword == "SmartSets" ? readSmartSets() : ZamInputFile::parseBlock(keyword);
}

bool ZamContainerInputFile::takeSmartSet(ZamSmartSet* set) { return container_->addSmartSet(set, true); }

bool ZamContainerInputFile::read() {
  ZamGraphicHolder* holder = container_->getHolder();
  int allowed = holder->getScriptsAllowed();
  holder->setScriptsAllowed(0);
  std::vector<ZamGraphic*> read = readAll();
  holder->setScriptsAllowed(allowed);
  // Entries numbered below 0 belong to other objects; none of the classes
  // here refers to another, so nothing took them.
  for (ZamGraphic* object : read)
    if (object != nullptr && object->getHolderLink() == nullptr) delete object;
  return objectsDeclared_ > 0 && !failed();
}

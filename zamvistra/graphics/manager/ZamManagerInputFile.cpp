/*
 * Reads a saved manager back into a ZamManager: the layer, view and smart set blocks set the
 * manager up, and an object entry is put in its layer and then given its saved flags. The read
 * method runs the whole: it turns notification off, lets the base class's readAll work through the
 * stream, deletes what joined no manager and gives out the names last. The objects that joined
 * pass from readObject to read in added_, while depth_ tells a whole entry from one nested in
 * another.
 */
#include "zamvistra/graphics/internal/ZamManagerInputFile.h"

#include "zamvistra/display/messages/ZamErrorHandler.h"
#include "zamvistra/display/support/ZamStreamUtils.h"
#include "zamvistra/display/views/ZamView.h"
#include "zamvistra/graphics/ZamGraphic.h"
#include "zamvistra/graphics/internal/ZamManagerObjectInteractor.h"
#include "zamvistra/graphics/internal/ZamManagerObjectRecord.h"
#include "zamvistra/graphics/internal/ZamManagerOutput.h"
#include "zamvistra/graphics/internal/ZamSmartSet.h"
#include "zamvistra/graphics/manager/ZamManager.h"

#include <cstring>
#include <string>

namespace {

// More views than any window shows.
constexpr std::uint32_t kMostViews = 10000;

}  // namespace

ZamManagerInputFile::ZamManagerInputFile(ZamManager* manager, std::istream& in)
    : ZamInputFile(manager->getDisplay(), in, manager->getHolder()), manager_(manager) {}

// A negative layer means the object is returned without joining the manager, and no flags are read
// for it here. From addObject on the object belongs to the manager, so a failure in its flags
// returns null without deleting it.
ZamGraphic* ZamManagerInputFile::readObject() {
  std::int32_t layer = 0;
  if (!readInt(layer)) {
    fail("%s::readObject: Bad layer%s");
    return nullptr;
  }
  // Raised only while the entry's body is read, so a readObject call made for a nested entry finds
  // it above zero.
  ++depth_;
  // The stream may have failed before this entry; only a failure that arises inside it discards
  // the object.
  bool failedBefore = failed();
  std::int32_t number = 0;
  ZamGraphic* object = readObjectEntry(number);
  --depth_;
  if (object != nullptr && failed() && !failedBefore) {
    // An entry inside this one was refused: the whole entry is.
    delete object;
    return nullptr;
  }
  if (object == nullptr || layer < 0) return object;
  // Only a whole entry of the file can join the manager: a member of a set
  // belongs to its set.
  if (depth_ > 0 || layer >= kMostLayers) {
    delete object;
    std::string text = std::to_string(layer);
    fail("%s::readObject: Bad layer %s", text.c_str());
    return nullptr;
  }
  // addObject returns nothing, so the isManaged test after it is how a refusal is noticed.
  manager_->addObject(object, false, layer);
  if (!manager_->isManaged(object)) {
    delete object;
    fail("%s::readObject: Object not added%s");
    return nullptr;
  }
  // Recorded before the flags are read: an object whose flags fail stays in the manager, and read
  // still registers its name and returns it.
  added_.push_back(object);
  if (!readFlags(object)) {
    fail("%s::readObject: Bad object flags%s");
    return nullptr;
  }
  return object;
}

// The flags word says which optional fields follow it. They must be read in the order name,
// interactor, callbacks, or the rest of the stream is taken wrongly.
bool ZamManagerInputFile::readFlags(ZamGraphic* object) {
  std::int32_t flags = 0;
  if (!readInt(flags)) return false;
  if (flags & ZamManagerOutput::kNamed) {
    std::string name;
    if (!readQuoted(name)) return false;
    // Sets the name on the object alone; the manager's name table gets it at the end of read.
    if (!name.empty()) object->setName(name.c_str());
  }
  if (flags & ZamManagerOutput::kInteractor) {
    std::string name;
    if (!readStringOrWord(name)) return false;
    // An interactor name that is not registered does not stop the reading: the object just gets
    // none from here.
    if (ZamManagerObjectInteractor* interactor = ZamGetManagerInteractor(name.c_str()))
      manager_->setObjectInteractor(object, interactor);
  }
  if (flags & ZamManagerOutput::kHidden) manager_->setVisible(object, false, false);
  if (flags & ZamManagerOutput::kNotSelectable) manager_->setSelectable(object, false);
  // Not null here, because readObject calls this only after isManaged has accepted the object.
  ZamManagerObjectRecord* record = manager_->getObjectRecord(object);
  if (flags & ZamManagerOutput::kBit2Clear) record->setFlag(ZamManagerObjectRecord::kBit2, false);
  if (flags & ZamManagerOutput::kBit3Clear) record->setFlag(ZamManagerObjectRecord::kBit3, false);
  // kFocusable says that a value was saved and kNotFocusable makes it 0; without kFocusable the
  // other bit has no effect.
  if (flags & ZamManagerOutput::kFocusable)
    object->setProperty(ZamGraphicSymbols::get().focusable, (flags & ZamManagerOutput::kNotFocusable) ? 0 : 1);
  if ((flags & ZamManagerOutput::kCallbacks) && !object->readCallbacks(stream())) return false;
  return bool(stream());
}

bool ZamManagerInputFile::parseBlock(const std::string& keyword) {
  if (keyword == "Layers") {
    std::uint32_t count = 0;
    // The count is checked before setNumLayers makes that many layers.
    if (!readUInt(count) || count > std::uint32_t(kMostLayers)) {
      fail("%s::parseBlock: Bad layer count%s");
      return false;
    }
    // This only adds layers: a file with 2 read into a manager with 4 leaves 4, and the lines
    // below set the first 2.
    manager_->setNumLayers(int(count));
    for (std::uint32_t i = 0; i < count; ++i)
      if (!readLayerLine(int(i))) {
        fail("%s::parseBlock: Bad layer line%s");
        return false;
      }
    return true;
  }
  if (keyword == "Views") {
    std::uint32_t count = 0;
    if (!readUInt(count) || count > kMostViews) {
      fail("%s::parseBlock: Bad view count%s");
      return false;
    }
    for (std::uint32_t i = 0; i < count; ++i)
      if (!readViewLine()) {
        fail("%s::parseBlock: Bad view line%s");
        return false;
      }
    return true;
  }
  if (keyword == "SmartSets") return readSmartSets();
  return ZamInputFile::parseBlock(keyword);
}

bool ZamManagerInputFile::takeSmartSet(ZamSmartSet* set) { return manager_->addSmartSet(set, true); }

void ZamManagerInputFile::smartSetClassUnknown(const std::string& setClass) {
  ZamError("ZamManagerInputFile::read: SmartSet class '%s' not registered", setClass.c_str());
}

// The bits are stored inverted: 0 is visible and selectable, 1 hidden, 2 not selectable, 3 both
// hidden and not selectable.
bool ZamManagerInputFile::readLayerLine(int layer) {
  std::int32_t value = 0;
  if (!readInt(value)) return false;
  manager_->setLayerVisible(layer, (value & 1) == 0);
  manager_->setLayerSelectable(layer, (value & 2) == 0);
  return true;
}

// A line is a quoted view name and six transformer numbers. A name that fits no view is read and
// dropped, and views that share a name all get the transformer.
bool ZamManagerInputFile::readViewLine() {
  std::string name;
  double v[6];
  if (!readQuoted(name)) return false;
  for (double& value : v)
    if (!(stream() >> value)) return false;
  ZamTransformer transformer(v[0], v[1], v[2], v[3], v[4], v[5]);
  for (ZamView* view : manager_->getViews())
    if (name == view->getName()) manager_->setTransformer(view, &transformer);
  return true;
}

std::vector<ZamGraphic*> ZamManagerInputFile::read() {
  // Kept so that the caller's own setting comes back at the end, whether it was on or off.
  bool notify = ZamManager::getNotify();
  ZamManager::setNotify(false);
  std::vector<ZamGraphic*> read = readAll();
  // Entries that joined no manager belong to nobody.
  for (ZamGraphic* object : read)
    if (object != nullptr && !manager_->isManaged(object)) delete object;
  for (ZamGraphic* object : added_) {
    const char* name = object->getName();
    // A member of a smart set is known by the name the set gave it.
    if (name == nullptr || name[0] == '\0' || ZamSmartSet::of(object) != nullptr) continue;
    // A name already taken leaves the object unnamed.
    std::string own(name);
    // The name is copied and cleared first, since setObjectName leaves the old name in place when
    // it refuses. Of two objects saved as "box", the first in added_ keeps the name and the second
    // ends with none.
    object->setName(nullptr);
    manager_->setObjectName(object, own.c_str());
  }
  ZamManager::setNotify(notify);
  // The calls made during the reading ran with notification off; this one runs with the caller's
  // setting back.
  manager_->contentsChanged();
  return added_;
}

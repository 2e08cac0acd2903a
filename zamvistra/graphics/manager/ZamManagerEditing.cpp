// ZamManager: the undo history and the editing of the selection (groups,
// duplicates, alignment, stacking, sizes, moves and mirrors).
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/messages/ZamErrorHandler.h"
#include "zamvistra/display/views/ZamView.h"
#include "zamvistra/graphics/ZamGraphic.h"
#include "zamvistra/graphics/ZamGraphicSet.h"
#include "zamvistra/graphics/manager/ZamManager.h"
#include "zamvistra/graphics/internal/ZamManagerCommandHistory.h"
#include "zamvistra/graphics/internal/ZamManagerCommands.h"
#include "zamvistra/graphics/internal/ZamSmartSet.h"
#include "zamvistra/graphics/manager/ZamManagerLayer.h"
#include "zamvistra/graphics/internal/ZamManagerObjectRecord.h"
#include "zamvistra/graphics/manager/ZamManagerView.h"
#include "zamvistra/graphics/ZamTransformedGraphic.h"

#include <algorithm>

void ZamManager::addCommand(ZamManagerCommand* command) { history_->push(command); }

// Returns whether a step was taken back; with nothing to undo it rings the bell, so a key press is
// not silently ignored.
bool ZamManager::unDo() {
  if (history_->unDo()) return true;
  ZamBell();
  return false;
}

bool ZamManager::repeat() {
  if (history_->repeat()) return true;
  ZamBell();
  return false;
}

// Nulls, objects of other managers and repeats are dropped first, since an object detached twice
// would also land in the group twice. The group goes into the layer of the first object kept, even
// when the others come from different layers. With nothing left the result is null and no command
// is recorded.
ZamGraphicSet* ZamManager::makeGroup(const std::vector<ZamGraphic*>& objects) {
  std::vector<ZamGraphic*> members;
  for (ZamGraphic* object : objects)
    if (object != nullptr && isManaged(object) && std::find(members.begin(), members.end(), object) == members.end())
      members.push_back(object);
  if (members.empty()) return nullptr;
  int layer = getLayer(members.front());
  auto* group = new ZamGraphicSet();
  for (ZamGraphic* object : members) {
    // Deselected while still managed, because the next call takes the object out of the manager.
    if (isSelected(object)) setSelected(object, false, false);
    detachObject(object, true, true);
    group->addObject(object);
  }
  addObject(group, false, layer);
  if (recording_) addCommand(new ZamGroupCommand(this, group));
  return group;
}

// Only a managed ZamGraphicSet is taken apart; for other objects the call does nothing. The
// members go to the layer the group was in.
void ZamManager::unGroup(ZamGraphic* object, bool record) {
  auto* group = dynamic_cast<ZamGraphicSet*>(object);
  if (group == nullptr || !isManaged(group)) return;
  int layer = getLayer(group);
  initReDraws();
  ZamGraphic* selection = getSelection(group);
  // The old area is invalidated before the group is detached. For a selected group this is the
  // area of its selection object, which stands in for the group's own.
  invalidateRegion(selection ? selection : group);
  if (selection) setSelected(group, false, true);
  detachObject(group, true, true);
  std::vector<ZamGraphic*> members = group->getObjects();
  // The member list was copied just before, so emptying the group leaves the loop below its
  // objects.
  group->removeAll();
  for (ZamGraphic* member : members) {
    // Read before addObject and set again after it, so that the member keeps the interactor it
    // had.
    ZamManagerObjectInteractor* interactor = getObjectInteractor(member);
    addObject(member, false, layer);
    setObjectInteractor(member, interactor);
    invalidateRegion(member);
  }
  // With recording on, the group goes to the command, which needs it for undoing; otherwise
  // nothing refers to it any more and it is destroyed here.
  if (record && recording_)
    addCommand(new ZamUnGroupCommand(this, group, members, layer));
  else
    destroyObject(group);
  reDrawViews(true);
}

void ZamManager::duplicate(std::int32_t dx, std::int32_t dy) {
  // A copy, because adding duplicates may change selected_ during the loop.
  std::vector<ZamGraphic*> objects = selected_;
  bool notify = getNotify();
  setNotify(false);
  // Up to 19 objects are redrawn through their invalid regions; from 20 on one full redraw
  // replaces that bookkeeping.
  bool batch = objects.size() < 20;
  if (batch) initReDraws();
  std::vector<ZamSmartSet*> setsDone;
  for (ZamGraphic* object : objects) {
    // A member of a smart set brings its whole set, once.
    ZamSmartSet* set = ZamSmartSet::of(object);
    if (set != nullptr && std::find(smartSets_.begin(), smartSets_.end(), set) != smartSets_.end()) {
      if (std::find(setsDone.begin(), setsDone.end(), set) == setsDone.end()) {
        setsDone.push_back(set);
        duplicateSmartSet(set, dx, dy);
      }
      continue;
    }
    ZamGraphic* copy = object->copy();
    // A copy that was not added still belongs to this method, so it is deleted here.
    if (!addDuplicate(object, copy, dx, dy, batch, "ZamManager::duplicate")) delete copy;
  }
  if (batch)
    reDrawViews(true);
  else
    reDraw();
  // Notification was off during the loop, so contentsChanged has to come after the old setting is
  // back; it then reports the whole operation once.
  setNotify(notify);
  contentsChanged();
}

namespace {

struct Place {
  std::int32_t x, y;
};

void moveToPlace(ZamGraphic* object, void* argument) {
  auto* place = static_cast<Place*>(argument);
  object->move(place->x, place->y);
}

void resizeTo(ZamGraphic* object, void* argument) {
  auto* size = static_cast<ZamRect*>(argument);
  object->resize(size->width, size->height);
}

ZamRect boundingBoxOf(const ZamGraphic* object) {
  ZamRect box;
  object->boundingBox(box, nullptr);
  return box;
}

}  // namespace

// The command gets both the target rectangle, with the size unchanged, and the old box, so it must
// be built before the move.
void ZamManager::moveObjectTo(ZamGraphic* object, std::int32_t x, std::int32_t y, bool redraw) {
  ZamRect box = boundingBoxOf(object);
  if (recording_) addCommand(new ZamReshapeObjectCommand(this, object, ZamRect{x, y, box.width, box.height}, &box));
  Place place{x, y};
  doApplyToObject(object, moveToPlace, &place, redraw);
}

// The first selected object is the reference and stays where it is; the others move to it. The
// values are not combined: 5, for instance, is neither 1 nor 4 and ends in the warning.
void ZamManager::align(int alignment, bool redraw) {
  std::vector<ZamGraphic*> objects = selected_;
  if (objects.size() < 2) return;
  ZamRect ref = boundingBoxOf(objects.front());
  for (std::size_t i = 1; i < objects.size(); ++i) {
    ZamRect box = boundingBoxOf(objects[i]);
    std::int32_t x = box.x, y = box.y;
    // The casts keep the difference signed when the object is wider than the reference. With ref.x
    // 10 and ref.width 100, a width of 40 gives 10 + 30 = 40; a width of 160 gives 10 - 30 = -20.
    std::int32_t centreX = ref.x + (std::int32_t(ref.width) - std::int32_t(box.width)) / 2;
    std::int32_t centreY = ref.y + (std::int32_t(ref.height) - std::int32_t(box.height)) / 2;
    switch (alignment) {
      case 1:
        x = ref.x;
        break;
      case 2:
        x = std::int32_t(ref.right() - box.width);
        break;
      case 4:
        y = ref.y;
        break;
      case 8:
        y = std::int32_t(ref.bottom() - box.height);
        break;
      case 16:
        x = centreX;
        y = centreY;
        break;
      case 32:
        y = centreY;
        break;
      case 64:
        x = centreX;
        break;
      default:
        ZamWarning("ZamManager::align: Invalid value for align : %d", alignment);
        continue;
    }
    moveObjectTo(objects[i], x, y, redraw);
  }
}

// Lays the objects end to end along one axis in the order of their present positions, leaving the
// other coordinate alone. The stable sort keeps the selection order for objects that start at the
// same coordinate.
void ZamManager::stackObjects(bool vertically, std::int32_t spacing, bool redraw) {
  std::vector<ZamGraphic*> objects = selected_;
  if (objects.size() < 2) return;
  std::stable_sort(objects.begin(), objects.end(), [vertically](const ZamGraphic* a, const ZamGraphic* b) {
    return vertically ? boundingBoxOf(a).y < boundingBoxOf(b).y : boundingBoxOf(a).x < boundingBoxOf(b).x;
  });
  ZamRect all;
  for (ZamGraphic* object : objects) all.add(boundingBoxOf(object));
  std::int64_t position = vertically ? all.y : all.x;
  for (ZamGraphic* object : objects) {
    ZamRect box = boundingBoxOf(object);
    moveObjectTo(object, vertically ? box.x : std::int32_t(position), vertically ? std::int32_t(position) : box.y,
                 redraw);
    // The next object starts after this one plus the spacing. From x = 10 with widths 30 and 20
    // and spacing 5, the objects go to 10 and 45. A negative spacing makes them overlap. The sum
    // is kept in 64 bits so that it can't overflow on the way.
    position += std::int64_t(vertically ? box.height : box.width) + spacing;
  }
}

void ZamManager::stackObjectsVertically(std::int32_t spacing, bool redraw) { stackObjects(true, spacing, redraw); }
void ZamManager::stackObjectsHorizontally(std::int32_t spacing, bool redraw) { stackObjects(false, spacing, redraw); }

void ZamManager::sameSize(bool width, bool redraw) {
  std::vector<ZamGraphic*> objects = selected_;
  if (objects.size() < 2) return;
  ZamRect ref = boundingBoxOf(objects.front());
  for (std::size_t i = 1; i < objects.size(); ++i) {
    ZamRect box = boundingBoxOf(objects[i]);
    // One dimension comes from the first selected object, the other from the object itself. The
    // position matters only to the command, as resizeTo uses just width and height.
    ZamRect size{box.x, box.y, width ? ref.width : box.width, width ? box.height : ref.height};
    if (recording_) addCommand(new ZamReshapeObjectCommand(this, objects[i], size, &box));
    doApplyToObject(objects[i], resizeTo, &size, redraw);
  }
}

void ZamManager::sameWidth(bool redraw) { sameSize(true, redraw); }
void ZamManager::sameHeight(bool redraw) { sameSize(false, redraw); }

// The offset is in view units. Moves of less than 2 in both directions are ignored: (1, -1) does
// nothing, (2, 0) moves.
void ZamManager::moveSelection(std::int32_t dx, std::int32_t dy, const ZamManagerView& record) {
  if (std::abs(dx) < 2 && std::abs(dy) < 2) return;
  initReDraws();
  const ZamTransformer* t = record.getTransformer();
  for (ZamGraphic* object : std::vector<ZamGraphic*>(selected_)) {
    std::int32_t mx = dx, my = dy;
    if (t != nullptr) {
      // The view offset of the box centre, in manager units.
      ZamRect box = boundingBoxOf(object);
      // Translating into manager units goes through a point: the centre is mapped to the view,
      // shifted there and mapped back. With a pure scale of 2, a centre x of 25 maps to 50, dx =
      // 10 makes it 60, the inverse gives 30, and mx is 5.
      ZamPoint centre{box.x + std::int32_t(box.width / 2), box.y + std::int32_t(box.height / 2)}, moved = centre;
      t->applyPoint(moved);
      moved.x += dx;
      moved.y += dy;
      // A transformer without an inverse gives no offset in manager units, so the object stays and
      // no command is recorded.
      if (!t->inverse(moved)) continue;
      mx = moved.x - centre.x;
      my = moved.y - centre.y;
    }
    translateObject(object, mx, my, true);
    if (recording_) addCommand(new ZamTranslateObjectCommand(this, mx, my, object));
  }
  reDrawViews(true);
}

namespace {

void mirrorObject(ZamGraphic* object, void* direction) { object->symmetry(*static_cast<int*>(direction)); }

}  // namespace

void ZamManager::symmetry(int direction, bool redraw) {
  // The loop runs over a copy of selected_, so a change of the selection on the way can't
  // invalidate it.
  for (ZamGraphic* object : std::vector<ZamGraphic*>(selected_)) {
    doApplyToObject(object, mirrorObject, &direction, redraw);
    if (recording_) addCommand(new ZamSymmetryCommand(this, direction, object));
  }
}

// The union of the layers shown in the view, measured through its transformer and so in view
// coordinates. A view that is not attached to this manager gives an empty rectangle.
ZamRect ZamManager::contentsBox(const ZamView* view) const {
  ZamManagerView* record = getView(view);
  ZamRect all;
  if (record == nullptr) return all;
  for (int slot = 0; slot < getNumLayers(); ++slot) {
    if (!layerShownIn(*record, slot)) continue;
    ZamRect box;
    layers_[std::size_t(slot)]->boundingBox(box, record->getTransformer());
    all.add(box);
  }
  return all;
}

void ZamManager::fitTransformerToContents(ZamView* view, bool keepAspect, bool redraw) {
  ZamManagerView* record = getView(view);
  if (record == nullptr) return;
  ZamRect box = contentsBox(view), area = viewArea(*record);
  // An empty extent would mean a division by zero below.
  if (box.width == 0 || box.height == 0) return;
  if (!keepAspect && box == area) return;
  float sx = float(area.width) / float(box.width), sy = float(area.height) / float(box.height);
  if (keepAspect) sx = sy = std::min(sx, sy);
  // Scales, then shifts the top left corner of the contents to that of the area. Contents of 200 x
  // 100 at (50, 20) in an area of 400 x 400 at (0, 0) give scales 2 and 4; with keepAspect both
  // are 2 and the shifts are -100 and -40. The contents are then not centred in the spare room.
  ZamTransformer fit(sx, 0, 0, sy, float(area.x) - float(box.x) * sx, float(area.y) - float(box.y) * sy);
  // The box was measured through the current transformer, so the fit is added to that one and does
  // not replace it.
  addTransformer(view, fit);
  if (recording_) addCommand(new ZamAddTransformerCommand(this, view, fit));
  if (redraw) reDrawView(*record, true, nullptr);
}

void ZamManager::wrapSelection() {
  // Each selected object goes, in its layer, into a graphic of its own with
  // an identity transformer that later transformations change instead of it.
  for (ZamGraphic* object : getSelectedObjects()) {
    // Asked before the removal, while the object still has a layer in this manager.
    int layer = getLayer(object);
    removeObject(object, false, false);
    addObject(new ZamTransformedGraphic(object, true), false, layer);
  }
}

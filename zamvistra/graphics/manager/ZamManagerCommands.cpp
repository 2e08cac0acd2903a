/*
 * Carries out and reverses edits to a manager's objects and views, so that the command history can
 * undo and repeat them. Commands work through the manager, and copy() supplies the next step for a
 * repeat or null when there is none. Object pointers are dropped through forget() once the object
 * is gone. The remove and ungroup commands own what was taken out of the manager until unDo()
 * hands it back.
 */
#include "zamvistra/graphics/internal/ZamManagerCommands.h"

#include "zamvistra/graphics/ZamGraphic.h"
#include "zamvistra/graphics/ZamGraphicSet.h"
#include "zamvistra/graphics/manager/ZamManager.h"

#include <algorithm>

void ZamAddObjectCommand::doIt() {
  if (object_ != nullptr) manager_->addObject(object_, true, layer_);
}

void ZamAddObjectCommand::unDo() {
  if (object_ == nullptr || !manager_->isManaged(object_)) return;
  // The pointer is cleared before the removal, so the command holds no reference to an object that
  // is going away. Afterwards doIt() does nothing and copy() returns null.
  ZamGraphic* object = object_;
  object_ = nullptr;
  manager_->removeObject(object, true, true);
}

// The shift keeps the new object from hiding the one it was copied from. As each repeat copies the
// latest command, an object at (0, 0) is followed by ones at (10, 10) and (20, 20).
ZamManagerCommand* ZamAddObjectCommand::copy() const {
  if (object_ == nullptr) return nullptr;
  ZamGraphic* copy = object_->copy();
  copy->translate(10, 10);
  return new ZamAddObjectCommand(manager_, layer_, copy);
}

void ZamAddObjectCommand::forget(const ZamGraphic* object) {
  if (object == object_) object_ = nullptr;
}

void ZamAddTransformerCommand::doIt() {
  manager_->addTransformer(view_, transformer_);
  manager_->reDraw(view_, true, nullptr);
}

// Undoing adds the inverse on top of the view's current transformer; a transformer that has no
// inverse leaves the view as it is.
void ZamAddTransformerCommand::unDo() {
  ZamTransformer inverse;
  if (!transformer_.computeInverse(inverse)) return;
  manager_->addTransformer(view_, inverse);
  manager_->reDraw(view_, true, nullptr);
}

void ZamSetTransformerCommand::unDo() {
  manager_->setTransformer(view_, &previous_);
  manager_->reDraw(view_, true, nullptr);
}

void ZamTranslateObjectCommand::doIt() {
  if (object_ != nullptr && manager_->isManaged(object_)) manager_->translateObject(object_, dx_, dy_, true);
}

void ZamTranslateObjectCommand::unDo() {
  if (object_ != nullptr && manager_->isManaged(object_)) manager_->translateObject(object_, -dx_, -dy_, true);
}

ZamManagerCommand* ZamTranslateObjectCommand::copy() const {
  return object_ ? new ZamTranslateObjectCommand(manager_, dx_, dy_, object_) : nullptr;
}

void ZamTranslateObjectCommand::forget(const ZamGraphic* object) {
  if (object == object_) object_ = nullptr;
}

// Without an oldBox the object is measured here, in its own coordinates, so the command must be
// built before the object is reshaped. In that case object must not be null.
ZamReshapeObjectCommand::ZamReshapeObjectCommand(ZamManager* manager, ZamGraphic* object, const ZamRect& newBox,
                                                 const ZamRect* oldBox)
    : ZamManagerCommand(manager), new_(newBox), object_(object) {
  if (oldBox != nullptr)
    old_ = *oldBox;
  else
    object->boundingBox(old_, nullptr);
}

void ZamReshapeObjectCommand::doIt() {
  if (object_ != nullptr && manager_->isManaged(object_)) manager_->reshapeObject(object_, new_, true);
}

void ZamReshapeObjectCommand::unDo() {
  if (object_ != nullptr && manager_->isManaged(object_)) manager_->reshapeObject(object_, old_, true);
}

// Repeating applies the same growth again: a width that went from 100 to 150 next becomes 150 *
// 150 / 100 = 225. An old size of zero has no ratio, so there is nothing to repeat. The products
// are computed in double and capped at the largest 32-bit value, because converting a larger one
// would be undefined.
ZamManagerCommand* ZamReshapeObjectCommand::copy() const {
  if (object_ == nullptr || old_.width == 0 || old_.height == 0) return nullptr;
  double width = double(new_.width) * double(new_.width) / double(old_.width);
  double height = double(new_.height) * double(new_.height) / double(old_.height);
  ZamRect next{new_.x, new_.y, std::uint32_t(std::min(width, 4294967295.0)),
               std::uint32_t(std::min(height, 4294967295.0))};
  return new ZamReshapeObjectCommand(manager_, object_, next, nullptr);
}

void ZamReshapeObjectCommand::forget(const ZamGraphic* object) {
  if (object == object_) object_ = nullptr;
}

void ZamTranslateViewCommand::doIt() { manager_->translateView(view_, dx_, dy_, true); }
void ZamTranslateViewCommand::unDo() { manager_->translateView(view_, -dx_, -dy_, true); }

ZamRemoveObjectCommand::~ZamRemoveObjectCommand() { delete object_; }

// Ownership goes back to the manager, so object_ is cleared first; otherwise the destructor would
// delete an object that is in use again.
void ZamRemoveObjectCommand::unDo() {
  if (object_ == nullptr) return;
  ZamGraphic* object = object_;
  object_ = nullptr;
  manager_->addObject(object, true, layer_);
}

void ZamGroupCommand::unDo() {
  if (group_ != nullptr && manager_->isManaged(group_)) manager_->unGroup(group_, false);
  group_ = nullptr;
}

void ZamGroupCommand::forget(const ZamGraphic* object) {
  if (object == group_) group_ = nullptr;
}

ZamUnGroupCommand::ZamUnGroupCommand(ZamManager* manager, ZamGraphicSet* group, const std::vector<ZamGraphic*>& members,
                                     int layer)
    : ZamManagerCommand(manager), group_(group), members_(members), layer_(layer) {}

// A set still held here was never put back. It is emptied first so that deleting it finds no
// members to act on.
ZamUnGroupCommand::~ZamUnGroupCommand() {
  if (group_ == nullptr) return;
  group_->removeAll();
  delete group_;
}

void ZamUnGroupCommand::unDo() {
  if (group_ == nullptr) return;
  // Either the whole group is rebuilt or nothing changes: every member is checked before the first
  // one is touched, and a single forgotten or unmanaged member stops the undo.
  for (ZamGraphic* member : members_)
    if (member == nullptr || !manager_->isManaged(member)) return;
  manager_->deSelectAll(true);
  for (ZamGraphic* member : members_) {
    // The member's region is noted while it is still in the manager and painted after it has been
    // detached, so the repaint shows the view without it.
    manager_->initReDraws();
    manager_->invalidateRegion(member);
    manager_->detachObject(member, true, true);
    manager_->reDrawViews(true);
    group_->addObject(member);
  }
  ZamGraphicSet* group = group_;
  group_ = nullptr;
  manager_->addObject(group, false, layer_);
  manager_->select(group, true);
  manager_->reDraw(group);
}

// The entry is set to null rather than erased, because unDo() relies on the gap to refuse
// rebuilding an incomplete group.
void ZamUnGroupCommand::forget(const ZamGraphic* object) {
  for (ZamGraphic*& member : members_)
    if (member == object) member = nullptr;
}

namespace {

void mirror(ZamGraphic* object, void* direction) { object->symmetry(*static_cast<int*>(direction)); }

}  // namespace

// A symmetry is its own inverse, so undoing applies the same direction once more. The address of
// direction_ reaches mirror() as an untyped pointer, which is read there as an int.
void ZamSymmetryCommand::unDo() {
  if (object_ != nullptr && manager_->isManaged(object_)) manager_->doApplyToObject(object_, mirror, &direction_, true);
}

ZamManagerCommand* ZamSymmetryCommand::copy() const {
  return object_ ? new ZamSymmetryCommand(manager_, direction_, object_) : nullptr;
}

void ZamSymmetryCommand::forget(const ZamGraphic* object) {
  if (object == object_) object_ = nullptr;
}

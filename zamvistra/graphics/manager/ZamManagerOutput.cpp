/*
 * Writes a manager's graphics as text. Each object is preceded by its layer number, or by -1 when
 * none is recorded, and a managed one is followed by a flag word and the optional fields which
 * those flags announce. The object's own data in between comes from the base class. The manager's
 * layers and views follow as sections of their own, when asked for.
 */
#include "zamvistra/graphics/internal/ZamManagerOutput.h"

#include "zamvistra/display/views/ZamView.h"
#include "zamvistra/graphics/ZamGraphic.h"
#include "zamvistra/graphics/internal/ZamManagerObjectInteractor.h"
#include "zamvistra/graphics/internal/ZamManagerObjectRecord.h"
#include "zamvistra/graphics/internal/ZamSmartSet.h"
#include "zamvistra/graphics/manager/ZamManager.h"

#include <iomanip>
#include <ostream>

ZamManagerOutput::ZamManagerOutput(std::ostream& out, ZamManager* manager)
    : ZamOutputFile(out, manager->getHolder()), manager_(manager) {}

void ZamManagerOutput::writeObject(ZamGraphic* object) {
  // Inside a member list even a managed object counts as unmanaged. The -1 matters to a reader:
  // ZamContainerInputFile looks for no flags after a negative number.
  bool managed = !writingMembers() && manager_->isManaged(object);
  if (managed)
    out_ << manager_->getLayer(object) << ' ';
  else
    out_ << "-1 ";
  ZamOutputFile::writeObject(object);
  if (managed) writeFlags(object);
}

// The flag word goes first, then the name, the interactor and the callbacks, in that order. None
// of these fields is labelled, so a reader can tell which follow by the flags alone.
void ZamManagerOutput::writeFlags(ZamGraphic* object) {
  const ZamGraphicSymbols& s = ZamGraphicSymbols::get();
  const ZamManagerObjectRecord* record = manager_->getObjectRecord(object);
  // A member of a smart set is written under its own name: the set gives
  // it the composed one again when the file is read.
  const char* name = ZamSmartSet::of(object) != nullptr ? ZamSmartSet::getOwnName(object) : object->getName();
  ZamManagerObjectInteractor* interactor = manager_->getObjectInteractor(object);
  std::int32_t flags = 0;
  if (!record->isVisible()) flags |= kHidden;
  if (!record->isSelectable()) flags |= kNotSelectable;
  if (!(record->flags & ZamManagerObjectRecord::kBit2)) flags |= kBit2Clear;
  if (!(record->flags & ZamManagerObjectRecord::kBit3)) flags |= kBit3Clear;
  if (name != nullptr && name[0] != '\0') flags |= kNamed;
  if (interactor != nullptr) flags |= kInteractor;
  // Three states fit in two bits: no property sets neither, a nonzero value sets kFocusable, and a
  // zero value sets both.
  if (object->hasProperty(s.focusable)) {
    flags |= kFocusable;
    if (object->getProperty(s.focusable) == 0) flags |= kNotFocusable;
  }
  bool callbacks = object->hasPersistentCallbacks();
  if (callbacks) flags |= kCallbacks;
  out_ << ' ' << flags;
  if (flags & kNamed) {
    out_ << ' ';
    writeQuoted(name);
  }
  if (interactor != nullptr) {
    out_ << ' ';
    writeQuoted(interactor->getName());
  }
  if (callbacks) object->writeCallbacks(out_);
}

void ZamManagerOutput::writeOwnSections() {
  if (!managerSections_) return;
  if (layers_) {
    out_ << "Layers " << manager_->getNumLayers() << '\n';
    // One number per layer: 0 is visible and selectable, 1 hidden, 2 not selectable, 3 both hidden
    // and not selectable.
    for (int layer = 0; layer < manager_->getNumLayers(); ++layer)
      out_ << ((manager_->isLayerVisible(layer) ? 0 : 1) + (manager_->isLayerSelectable(layer) ? 0 : 2)) << '\n';
  }
  if (views_) {
    std::vector<ZamView*> views = manager_->getViews();
    out_ << "Views " << views.size() << '\n';
    for (ZamView* view : views) {
      writeQuoted(view->getName());
      const ZamTransformer* t = manager_->getTransformer(view);
      // A view without transformer is written as the identity, so each view line has the same six
      // numbers.
      if (t == nullptr) {
        out_ << " 1 0 0 1 0 0\n";
        continue;
      }
      double x11, x12, x21, x22, x0, y0;
      t->getValues(x11, x12, x21, x22, x0, y0);
      // 17 significant digits bring a double back exactly. The former precision is restored, as
      // the stream is shared with the rest of the output.
      std::streamsize precision = out_.precision(17);
      out_ << ' ' << x11 << ' ' << x12 << ' ' << x21 << ' ' << x22 << ' ' << x0 << ' ' << y0 << '\n';
      out_.precision(precision);
    }
  }
}

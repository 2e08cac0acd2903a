// ZamManager: the standard accelerator table and its actions.
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/display/views/ZamView.h"
#include "zamvistra/graphics/ZamGraphic.h"
#include "zamvistra/graphics/ZamGraphicSet.h"
#include "zamvistra/graphics/internal/ZamManagerCommands.h"
#include "zamvistra/graphics/manager/ZamManager.h"
#include "zamvistra/graphics/manager/ZamManagerView.h"
#include "zamvistra/graphics/shapes/ZamSimpleGraphic.h"

#include <cstring>

namespace {

// Arrow and insert keys of the event layer.
constexpr std::uint16_t kArrowUp = 550, kArrowLeft = 551, kArrowDown = 552, kArrowRight = 553, kKeyInsert = 558;
constexpr std::uint16_t kShift = 256, kControl = 512;

// Both fit keys land here: 'F' passes 1 and keeps the aspect ratio, 'f' passes 0 and lets the two
// axes scale separately.
void onFit(ZamManager* m, ZamView* view, ZamEvent&, std::int32_t keepAspect) {
  m->fitTransformerToContents(view, keepAspect != 0, true);
}

// A view with no transformer is already at identity, so nothing is recorded or redrawn. Otherwise
// the command is built before setTransformer() runs, while t still describes the state that
// undoing has to bring back.
void onIdentity(ZamManager* m, ZamView* view, ZamEvent&, std::int32_t) {
  const ZamTransformer* t = m->getTransformer(view);
  if (t == nullptr) return;
  if (m->isRecording()) m->addCommand(new ZamSetTransformerCommand(m, view, t));
  m->setTransformer(view, nullptr);
  m->reDraw(view, true, nullptr);
}

// The calls inside the loop all pass false, and the single reDraw() at the end repaints every view
// once instead of once per object. Each object is taken out of the selection while its place in
// the stack changes and is selected again afterwards.
void restack(ZamManager* m, bool raise) {
  for (ZamGraphic* object : m->getSelectedObjects()) {
    m->deSelect(object, false);
    if (raise)
      m->raiseObject(object, false);
    else
      m->lowerObject(object, false);
    m->select(object, false);
  }
  m->reDraw();
}

void onLower(ZamManager* m, ZamView*, ZamEvent&, std::int32_t) { restack(m, false); }
void onRaise(ZamManager* m, ZamView*, ZamEvent&, std::int32_t) { restack(m, true); }
void onDuplicate(ZamManager* m, ZamView*, ZamEvent&, std::int32_t) { m->duplicate(10, 10); }

bool selectable(ZamManager* m, ZamGraphic* object) { return m->isVisible(object) && m->isSelectable(object); }

// The batch opened here stays open across all layers, so redraw batches nested inside it paint
// nothing until reDrawViews() closes it. Layers hidden in this view are skipped whole; in the
// others, each object must also be visible and selectable itself.
void onSelectAll(ZamManager* m, ZamView* view, ZamEvent&, std::int32_t) {
  m->initReDraws();
  for (int layer = 0; layer < m->getNumLayers(); ++layer) {
    if (!m->isVisible(view, layer)) continue;
    for (ZamGraphic* object : m->getObjects(layer))
      if (selectable(m, object)) m->select(object, true);
  }
  m->reDrawViews(true);
}

// An object that is already selected is left alone, so pressing the key twice over it does not
// toggle it.
void onSelectUnder(ZamManager* m, ZamView* view, ZamEvent& event, std::int32_t) {
  ZamGraphic* object = m->lastContains(ZamPoint{event.x, event.y}, view);
  if (object != nullptr && selectable(m, object) && !m->isSelected(object)) m->select(object, true);
}

void onDeleteSelection(ZamManager* m, ZamView*, ZamEvent&, std::int32_t) {
  // Up to 10 objects are deleted with true passed on; from 11 upwards false is passed and one full
  // redraw follows, which avoids a long series of partial repaints.
  bool few = m->getSelectedObjects().size() < 11;
  m->deleteSelections(few);
  if (!few) m->reDraw();
}

void onRepeat(ZamManager* m, ZamView*, ZamEvent&, std::int32_t) { m->repeat(); }
void onUnDo(ZamManager* m, ZamView*, ZamEvent&, std::int32_t) { m->unDo(); }

void onGroup(ZamManager* m, ZamView*, ZamEvent&, std::int32_t) {
  // The selection is copied because grouping changes it while the list is still needed. The empty
  // test comes before initReDraws(), so that returning early cannot leave a redraw batch open.
  std::vector<ZamGraphic*> selected = m->getSelectedObjects();
  if (selected.empty()) return;
  m->initReDraws();
  // The regions of the old selection marks are noted before makeGroup() replaces the selection.
  // When makeGroup() returns null, the batch is still closed below.
  for (ZamGraphic* object : selected) m->invalidateRegion(m->getSelection(object));
  if (ZamGraphicSet* set = m->makeGroup(selected)) {
    m->select(set, true);
    m->invalidateRegion(set);
  }
  m->reDrawViews(true);
}

void onUnGroup(ZamManager* m, ZamView*, ZamEvent&, std::int32_t) {
  for (ZamGraphic* object : m->getSelectedObjects()) m->unGroup(object, true);
}

// Through a command when the manager records them.
void translateRecorded(ZamManager* m, ZamView* view, std::int32_t dx, std::int32_t dy) {
  if (!m->isRecording()) {
    m->translateView(view, dx, dy, true);
    return;
  }
  // The command's doIt() makes the same translateView() call as the unrecorded path above, so both
  // move the view alike. Keep the two in step when changing either.
  auto* command = new ZamTranslateViewCommand(m, view, dx, dy);
  m->addCommand(command);
  command->doIt();
}

// One step is a third of the view, rounded down. In a view of 300 by 150, direction 1 gives dx =
// -100 and direction 8 gives dy = 50. The codes 1, 2, 4 and 8 come from the arrow rows of the
// binding table; any other value gives no movement.
void onScroll(ZamManager* m, ZamView* view, ZamEvent&, std::int32_t direction) {
  std::int32_t w = std::int32_t(view->width()) / 3, h = std::int32_t(view->height()) / 3;
  std::int32_t dx = direction == 1 ? -w : direction == 2 ? w : 0, dy = direction == 4 ? -h : direction == 8 ? h : 0;
  translateRecorded(m, view, dx, dy);
}

// Halves are rounded down, so a width of 301 gives x = 150.
ZamPoint viewCentre(ZamView* view) {
  return ZamPoint{std::int32_t(view->width() / 2), std::int32_t(view->height() / 2)};
}

// Zooming in by 2 and out by 0.5 about the same centre cancel each other, so one key takes back
// the other as long as the view keeps its size.
void onZoomIn(ZamManager* m, ZamView* view, ZamEvent&, std::int32_t) {
  m->zoomView(view, viewCentre(view), 2, 2, true);
}
void onZoomOut(ZamManager* m, ZamView* view, ZamEvent&, std::int32_t) {
  m->zoomView(view, viewCentre(view), 0.5f, 0.5f, true);
}

void onDeSelectAll(ZamManager* m, ZamView*, ZamEvent&, std::int32_t) { m->deSelectAll(true); }
void onNothing(ZamManager*, ZamView*, ZamEvent&, std::int32_t) {}

// Graphics that are neither simple graphics nor sets pass through unchanged. The unused pointer is
// there to fit the callback signature of applyToObjects().
void invertOne(ZamGraphic* object, void*) {
  if (auto* simple = dynamic_cast<ZamSimpleGraphic*>(object))
    simple->invert(0);
  else if (auto* set = dynamic_cast<ZamGraphicSet*>(object))
    set->invert(0);
}

void onInvert(ZamManager* m, ZamView*, ZamEvent&, std::int32_t) {
  m->applyToObjects(m->getSelectedObjects(), invertOne, nullptr, true);
}

void onMirror(ZamManager* m, ZamView*, ZamEvent&, std::int32_t direction) { m->symmetry(direction, true); }

// When there is no text to copy, the clipboard keeps its earlier contents instead of being
// emptied. onCut() follows the same rule.
void onCopy(ZamManager* m, ZamView*, ZamEvent&, std::int32_t) {
  std::string text = m->copyToText();
  if (!text.empty()) m->getDisplay()->putClipboard(text.c_str(), text.size());
}

void onCut(ZamManager* m, ZamView*, ZamEvent&, std::int32_t) {
  std::string text = m->cutToText();
  if (!text.empty()) m->getDisplay()->putClipboard(text.c_str(), text.size());
}

// The pasted objects are placed by the event's position, and a clipboard without text is ignored.
void onPaste(ZamManager* m, ZamView* view, ZamEvent& event, std::int32_t) {
  const char* text = m->getDisplay()->getClipboard();
  if (text != nullptr) m->pasteText(text, ZamPoint{event.x, event.y}, view);
}

// The unrecorded branch repeats what ZamAddTransformerCommand::doIt() does, adding the transformer
// and then redrawing with erase. The two must stay alike, or turning recording on would change the
// result.
void addViewTransformer(ZamManager* m, ZamView* view, const ZamTransformer& t) {
  if (m->isRecording()) {
    auto* command = new ZamAddTransformerCommand(m, view, t);
    m->addCommand(command);
    command->doIt();
  } else {
    m->addTransformer(view, t);
    m->reDraw(view, true, nullptr);
  }
}

void onRotate(ZamManager* m, ZamView* view, ZamEvent&, std::int32_t) {
  // The offsets hold the centre still. For c = (100, 50) they are 50 and 150, so a point (x, y)
  // goes to (y + 50, 150 - x): the centre maps to itself and (110, 50) goes to (100, 40).
  ZamPoint c = viewCentre(view);
  // A quarter turn about the centre.
  addViewTransformer(m, view, ZamTransformer(0, 1, -1, 0, c.x - c.y, c.x + c.y));
}

// The point under the event is moved to the middle of the view. With the centre at (100, 50) and
// the event at (30, 40), the shift is (70, 10).
void onCentre(ZamManager* m, ZamView* view, ZamEvent& event, std::int32_t) {
  ZamPoint c = viewCentre(view);
  translateRecorded(m, view, c.x - event.x, c.y - event.y);
}

void onWrap(ZamManager* m, ZamView*, ZamEvent&, std::int32_t) { m->wrapSelection(); }

}  // namespace

void ZamManager::installDefaultAccelerators() {
  // One row of the table: the event type, key and modifiers that trigger an action, and the number
  // given to it as its last parameter.
  struct Binding {
    ZamManagerAction action;
    std::uint32_t type;
    std::uint16_t key;
    std::uint16_t modifiers;
    std::int32_t argument;
  };
  // The argument column must agree with the action that reads it: onFit() tests for nonzero,
  // onScroll() compares with 1, 2, 4 and 8, and onMirror() passes its value on to symmetry(). Some
  // keys appear twice and differ only in their modifiers, such as 127, which deletes when plain
  // and cuts with shift.
  static const Binding bindings[] = {
      {onFit, ZamKeyUp, 'f', 0, 0},
      {onFit, ZamKeyUp, 'F', 0, 1},
      {onIdentity, ZamKeyUp, 'i', 0, 0},
      {onLower, ZamKeyUp, 'P', 0, 0},
      {onRaise, ZamKeyUp, 'p', 0, 0},
      {onDuplicate, ZamKeyUp, 4, 0, 0},
      {onSelectAll, ZamKeyUp, 1, 0, 0},
      {onSelectUnder, ZamKeyUp, 19, 0, 0},
      {onDeleteSelection, ZamKeyUp, 127, 0, 0},
      {onRepeat, ZamKeyDown, 'r', 0, 0},
      {onUnDo, ZamKeyDown, 'u', 0, 0},
      {onGroup, ZamKeyUp, 7, 0, 0},
      {onUnGroup, ZamKeyUp, 21, 0, 0},
      {onScroll, ZamKeyDown, kArrowRight, 0, 1},
      {onScroll, ZamKeyDown, kArrowLeft, 0, 2},
      {onScroll, ZamKeyDown, kArrowDown, 0, 4},
      {onScroll, ZamKeyDown, kArrowUp, 0, 8},
      {onZoomIn, ZamKeyUp, 'Z', 0, 0},
      {onZoomOut, ZamKeyUp, 'U', 0, 0},
      {onDeSelectAll, ZamKeyUp, 2, 0, 0},
      {onNothing, ZamDoubleClick, 1, 0, 0},
      {onInvert, ZamKeyUp, 20, 0, 0},
      {onMirror, ZamKeyUp, 'Y', 0, 32},
      {onMirror, ZamKeyUp, 'y', 0, 64},
      {onMirror, ZamKeyUp, '.', 0, 16},
      {onCopy, ZamKeyUp, 3, 0, 0},
      {onPaste, ZamKeyDown, 22, 0, 0},
      {onCut, ZamKeyUp, 24, 0, 0},
      {onRotate, ZamKeyDown, 'R', 0, 0},
      {onCentre, ZamKeyDown, 'C', 0, 0},
      {onWrap, ZamKeyUp, 'T', 0, 0},
      {onCopy, ZamKeyUp, kKeyInsert, kControl, 0},
      {onPaste, ZamKeyDown, kKeyInsert, kShift, 0},
      {onCut, ZamKeyUp, 127, kShift, 0},
  };
  for (const Binding& b : bindings) addAccelerator(b.action, b.type, b.key, b.modifiers, b.argument);
}

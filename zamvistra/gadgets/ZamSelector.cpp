/*
 * Keeps one member of a group selected, recording it twice: as an index here and as the inverted
 * flag of the member itself. setSelected changes both together, and selectAndRedraw wraps it with
 * the notification and the redraw. Removing a member moves the index along with the selected
 * graphic. A panel file holds the index and then the group with its members off, so reading adds
 * the members first and selects afterwards.
 */
#include "zamvistra/gadgets/ZamSelector.h"

#include "zamvistra/display/drawing/ZamRegion.h"
#include "zamvistra/gadgets/ZamGadget.h"
#include "zamvistra/graphics/ZamContainer.h"
#include "zamvistra/graphics/ZamGraphicClassInfo.h"
#include "zamvistra/graphics/panelfiles/ZamInputFile.h"
#include "zamvistra/graphics/panelfiles/ZamOutputFile.h"

#include <istream>
#include <ostream>

namespace {

// Bounds what a file can ask for.
constexpr std::uint32_t kMostMembers = 4096;

ZamGraphic* readSelector(ZamInputFile& input, ZamPalette*) { return new ZamSelector(input); }

}  // namespace

ZamSelector::ZamSelector(const ZamSelector& other) : ZamGraphicSet(other), selectedIndex_(other.selectedIndex_) {}

ZamSelector::ZamSelector(ZamInputFile& input) {
  std::istream& in = input.stream();
  std::int32_t stored = -1;
  std::uint32_t count = 0;
  // An unreadable header or a count above the bound marks the stream as failed and leaves an empty
  // selector; exactly 4096 members are still accepted.
  if (!input.readInt(stored) || !input.readUInt(count) || count > kMostMembers) {
    in.setstate(std::ios::failbit);
    return;
  }
  for (std::uint32_t i = 0; i < count && in; ++i) {
    input.enterMembers();
    ZamGraphic* member = input.readObject();
    // Called before the null test so that each enterMembers is paired even when the member fails
    // to read.
    input.leaveMembers();
    // A member that cannot be read ends the list, and nothing is selected.
    if (member == nullptr) return;
    addObject(member);
  }
  // No member is selected yet, so setSelected only turns the stored one on. An index of -1, or one
  // past the members read, selects nothing.
  if (stored >= 0 && std::uint32_t(stored) < getCardinal()) setSelected(getObjects()[std::size_t(stored)]);
}

ZamClassInfo* ZamSelector::classInfo() {
  static ZamGraphicClassInfo* record =
      new ZamGraphicClassInfo("ZamSelector", ZamGraphicSet::classInfo(), nullptr, readSelector);
  return record;
}

ZamClassInfo* ZamSelector::getClassInfo() { return classInfo(); }

void ZamSelector::write(ZamOutputFile& output) const {
  ZamGraphic* selected = getSelected();
  // The selected member is turned off for the time of writing and back on below. Without this,
  // selecting it after reading would flip it off.
  if (selected != nullptr) flip(selected);
  output.stream() << selectedIndex_ << ' ';
  ZamGraphicSet::write(output);
  if (selected != nullptr) flip(selected);
}

void ZamSelector::flip(ZamGraphic* member) {
  // The flip is a toggle, so two calls cancel out. Graphics that are not gadgets are left
  // untouched and are tracked by the index alone.
  if (dynamic_cast<ZamGadget*>(member) != nullptr) member->invert(0);
}

ZamGraphic* ZamSelector::getSelected() const {
  return selectedIndex_ < 0 || std::size_t(selectedIndex_) >= getCardinal() ? nullptr
                                                                            : getObjects()[std::size_t(selectedIndex_)];
}

void ZamSelector::setSelected(ZamGraphic* member) {
  ZamGraphic* previous = getSelected();
  if (member == nullptr) {
    if (previous != nullptr) flip(previous);
    selectedIndex_ = -1;
    return;
  }
  int index = getIndex(member);
  // All refusals come before the first flip, so flags and index stay in step. Selecting the
  // current member again must do nothing, since a flip would turn it off. The last test keeps the
  // index within its 16 bits.
  if (index < 0 || member == previous || index > INT16_MAX) return;
  flip(member);
  if (previous != nullptr) flip(previous);
  selectedIndex_ = std::int16_t(index);
}

void ZamSelector::removeObject(ZamGraphic* graphic) {
  if (graphic != nullptr && graphic == getSelected()) selectedIndex_ = -1;
  // The pointer is taken before the removal because the index shifts: with the third of three
  // members selected, removing the first changes the index from 2 to 1.
  ZamGraphic* selected = getSelected();
  ZamGraphicSet::removeObject(graphic);
  if (selected != nullptr) selectedIndex_ = std::int16_t(getIndex(selected));
}

ZamGraphic* ZamSelector::findMnemonicMember(const ZamEvent& event) {
  for (ZamGraphic* member : getObjects())
    if (member->matchMnemonic(event)) return member;
  return nullptr;
}

bool ZamSelector::matchMnemonic(const ZamEvent& event) { return findMnemonicMember(event) != nullptr; }

void ZamSelector::drawHighlight(ZamAbstractPort* port, ZamPalette* palette, const ZamTransformer* transformer,
                                const ZamRegion* clip) {
  if (ZamGraphic* selected = getSelected())
    selected->drawHighlight(port, palette, transformer, clip);
  else
    ZamGraphicSet::drawHighlight(port, palette, transformer, clip);
}

void ZamSelector::computeHighlightRegion(ZamRegion& region, const ZamTransformer* transformer) {
  if (ZamGraphic* selected = getSelected())
    selected->computeHighlightRegion(region, transformer);
  else
    ZamGraphicSet::computeHighlightRegion(region, transformer);
}

void ZamSelector::selectAndRedraw(ZamGraphic* member, const ZamTransformer* transformer, ZamContainer* view) {
  ZamGraphic* previous = getSelected();
  if (member == nullptr || member == previous) return;
  ZamRegion region;
  // The highlight follows the selected member, so its area is gathered both before and after the
  // change. Together with the boxes of the two members this covers what must be repainted. With no
  // view, the selection and the attributes still change.
  computeHighlightRegion(region, transformer);
  setSelected(member);
  propagateAttribute("ZamSelectorValueAttribute", selectedIndex_, nullptr);
  for (ZamGraphic* changed : {previous, member}) {
    if (changed == nullptr) continue;
    ZamRect box;
    changed->boundingBox(box, transformer);
    region.add(box);
  }
  computeHighlightRegion(region, transformer);
  if (view != nullptr) view->reDraw(&region);
}

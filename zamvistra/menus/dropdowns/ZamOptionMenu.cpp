/*
 * Keeps an option menu's selected index in step with a drop-down that holds the labels. The
 * constructors each build their own drop-down before any selection is set, and new labels clear
 * the selection. Properties and panel files reach the same state, while drawing is left to the
 * display's look handler. The number order in write() and readContents() must stay the same.
 */
#include "zamvistra/menus/internal/ZamOptionMenu.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/drawing/ZamRegion.h"
#include "zamvistra/display/messages/ZamErrorHandler.h"
#include "zamvistra/display/values/ZamPropertyTable.h"
#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/display/values/ZamValueInterface.h"
#include "zamvistra/graphics/ZamGraphicClassInfo.h"
#include "zamvistra/graphics/panelfiles/ZamInputFile.h"
#include "zamvistra/graphics/panelfiles/ZamOutputFile.h"
#include "zamvistra/menus/ZamMenuModule.h"
#include "zamvistra/menus/internal/ZamDropDownLabels.h"
#include "zamvistra/menus/internal/ZamOptionDropDown.h"
#include "zamvistra/menus/looks/ZamWindowsOptionMenuLFHandler.h"

#include <ostream>
#include <string>

namespace {

ZamGraphic* readOptionMenu(ZamInputFile& input, ZamPalette* palette) { return new ZamOptionMenu(input, palette); }

}  // namespace

ZamOptionMenu::ZamOptionMenu(ZamDisplay* display, const ZamRect& rect, std::uint16_t count, const char* const* labels,
                             std::uint16_t thickness, ZamPalette* palette)
    : ZamDropDownGadget(display, rect, thickness, palette) {
  ZamMenuModuleInit();
  makeDropDown(count, labels);
}

ZamOptionMenu::ZamOptionMenu(ZamInputFile& input, ZamPalette* palette) : ZamDropDownGadget(input, palette) {
  ZamMenuModuleInit();
  readContents(input);
}

void ZamOptionMenu::readContents(ZamInputFile& input) {
  std::uint32_t count = 0, selected = kNoItem;
  std::vector<std::string> labels;
  // The count comes first, then the selection, then the labels. If either number cannot be read,
  // the menu is built with no labels.
  if (input.stream() && input.readUInt(count) && input.readUInt(selected))
    labels = ZamDropDownLabels::read(input, count, "ZamOptionMenu::ZamOptionMenu");
  std::vector<const char*> pointers = ZamDropDownLabels::pointers(labels);
  makeDropDown(std::uint16_t(pointers.size()), pointers.data());
  // The check is against the labels really held: a stored selection of 5 with 3 labels is dropped
  // and the menu keeps kNoItem. It must follow makeDropDown(), which resets the selection.
  if (selected < pointers.size()) setSelected(std::uint16_t(selected), false);
}

ZamOptionMenu::ZamOptionMenu(const ZamOptionMenu& other) : ZamDropDownGadget(other) {
  std::vector<const char*> labels = other.getLabels();
  // The copy gets a drop-down of its own, because each destructor deletes the one it holds.
  makeDropDown(std::uint16_t(labels.size()), labels.data());
  if (other.selected_ != kNoItem) setSelected(other.selected_, false);
}

ZamOptionMenu::~ZamOptionMenu() {
  // The record of the open menu is cleared before the delete, or it would point to a destroyed
  // list.
  if (ZamGetGadgetMenu(this) == dropDown_) ZamSetGadgetMenu(this, nullptr);
  delete dropDown_;
}

void ZamOptionMenu::makeDropDown(std::uint16_t count, const char* const* labels) {
  delete dropDown_;
  dropDown_ = new ZamOptionDropDown(this, count, labels);
  selected_ = kNoItem;
}

ZamClassInfo* ZamOptionMenu::classInfo() {
  // Built on the first call and shared by all later ones; readOptionMenu is registered with it to
  // build a menu from a file.
  static ZamGraphicClassInfo* record = new ZamGraphicClassInfo(
      "ZamOptionMenu", ZamGadget::classInfo(),
      [](ZamAccessorList& accessors) { propertyTable().addAccessors(accessors); }, readOptionMenu);
  return record;
}

ZamClassInfo* ZamOptionMenu::getClassInfo() { return classInfo(); }

ZamWindowsOptionMenuLFHandler* ZamOptionMenu::handler() const {
  // The cast gives null when the display's handler is not of this kind, so callers test the result
  // before using it.
  return dynamic_cast<ZamWindowsOptionMenuLFHandler*>(getDisplay()->getLookFeelHandler(classInfo()));
}

std::uint16_t ZamOptionMenu::getCount() const { return dropDown_->getItemsCount(); }

std::vector<const char*> ZamOptionMenu::getLabels() const { return dropDown_->getLabels(); }

void ZamOptionMenu::setLabels(const char* const* labels, std::uint16_t count) {
  dropDown_->setLabels(labels, count, true);
  // An index into the old labels means nothing among the new ones.
  selected_ = kNoItem;
}

void ZamOptionMenu::setSelected(std::uint16_t index, bool redraw) {
  // The index is not checked here. The property setter, activateItem() and readContents() compare
  // it with the labels first. No callback runs from here either.
  selected_ = index;
  dropDown_->setSelectedItemIndex(index);
  if (redraw) reDraw();
}

void ZamOptionMenu::valueChanged() {
  callCallbacks(ZamGraphicSymbols::get().genericCallback);
  // Observers get -1 when nothing is selected, whereas the "selected" property gives the number of
  // kNoItem itself.
  propagateAttribute("ZamOptionMenuValueAttribute", selected_ == kNoItem ? -1 : int(selected_), nullptr);
}

// The count and the list follow the labels: read only.
const ZamPropertyTable<ZamOptionMenu>& ZamOptionMenu::propertyTable() {
  using O = ZamOptionMenu;
  using V = ZamValue;
  auto selected = [](O& o, V& v) { v = std::uint32_t(o.selected_); };
  // An index past the labels is refused as none.
  auto select = [](O& o, V& v) {
    std::uint32_t index = v.toUInt();
    // Compared as 32 bits before the cast to 16, so 65536 is refused instead of turning into 0.
    // With 3 labels, 0 to 2 are accepted.
    if (index >= o.getCount()) {
      ZamSetValueError(kZamValueNull, 0);
      return false;
    }
    o.setSelected(std::uint16_t(index), false);
    return true;
  };
  static const ZamPropertyTable<ZamOptionMenu> table{
      {"count", ZamTypeOf<ZamTypeCode::UInt>, [](O& o, V& v) { v = std::uint32_t(o.getLabels().size()); }, nullptr},
      {"labels", ZamTypeOf<ZamTypeCode::StringArray>,
       [](O& o, V& v) { ZamDropDownLabels::queryLabels(v, o.getLabels()); },
       [](O& o, V& v) {
         ZamDropDownLabels::applyLabels(
             v, [&o](const char* const* labels, std::uint16_t count) { o.setLabels(labels, count); });
       }},
      {"selected", ZamTypeOf<ZamTypeCode::UInt>, selected, nullptr, select},
      {"subMenu", ZamTypeOf<ZamTypeCode::Object>, [](O& o, V& v) { ZamDropDownLabels::querySubMenu(v, o.dropDown_); },
       nullptr},
      // The selection under a second name, not listed.
      {"selectedIndex", nullptr, selected, nullptr, select},
  };
  return table;
}

ZAM_PROPERTY_TABLE_FIRST(ZamOptionMenu, ZamGadget)

void ZamOptionMenu::write(ZamOutputFile& output) const {
  ZamGadget::write(output);
  std::ostream& out = output.stream();
  out << ' ' << getCount() << ' ' << selected_;
  for (const char* label : getLabels()) {
    out << '\n';
    // A null label is written as an empty one, so the number of strings still matches the count
    // written before them.
    output.writeQuoted(label ? label : "");
  }
}

void ZamOptionMenu::computeHighlightRegion(ZamRegion& region, const ZamTransformer* transformer) {
  ZamRect box;
  boundingBox(box, transformer);
  region.add(box);
}

void ZamOptionMenu::draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) {
  checkLook();
  // Without a fitting look handler nothing is drawn.
  if (ZamWindowsOptionMenuLFHandler* look = handler()) look->draw(this, port, transformer, clip);
}

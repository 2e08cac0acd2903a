/*
 * A text field with a drop-down list of labels to choose from. The labels live only in the
 * ZamComboDropDown, which the combo box owns; counts, labels, properties and writing all ask it,
 * and most of them answer as for an empty list when there is none. choose puts a label into the
 * field and tells the listeners. The look's handler draws the box and places its text and arrow,
 * with plain text field behaviour when the look has no such handler.
 */
#include "zamvistra/menus/internal/ZamComboBox.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/messages/ZamErrorHandler.h"
#include "zamvistra/display/values/ZamPropertyTable.h"
#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/graphics/ZamGraphicClassInfo.h"
#include "zamvistra/graphics/panelfiles/ZamInputFile.h"
#include "zamvistra/graphics/panelfiles/ZamOutputFile.h"
#include "zamvistra/menus/ZamMenuModule.h"
#include "zamvistra/menus/internal/ZamComboDropDown.h"
#include "zamvistra/menus/internal/ZamDropDownLabels.h"
#include "zamvistra/menus/looks/ZamWindowsComboBoxLFHandler.h"

#include <ostream>
#include <string>

namespace {

ZamGraphic* readComboBox(ZamInputFile& input, ZamPalette* palette) { return new ZamComboBox(input, palette); }

}  // namespace

ZamComboBox::ZamComboBox(ZamDisplay* display, const ZamRect& rect, const char* text, const char* const* labels,
                         std::uint16_t count, std::uint16_t thickness, ZamPalette* palette, bool withDropDown)
    : ZamDropDownGadget(display, text, rect, thickness, palette) {
  ZamMenuModuleInit();
  if (withDropDown) dropDown_ = new ZamComboDropDown(this, labels, count);
}

// With gadgetFieldsOnly the input is left standing after the gadget's fields and no drop-down is
// made; readContents has to be called for that.
ZamComboBox::ZamComboBox(ZamInputFile& input, ZamPalette* palette, bool gadgetFieldsOnly)
    : ZamDropDownGadget(input, palette, true) {
  ZamMenuModuleInit();
  if (!gadgetFieldsOnly) readContents(input);
}

// Reads what writeLabels writes, in the same order: the count, the field's text, then the labels.
// When the count or the text can't be read the list stays empty, but the drop-down is still made.
void ZamComboBox::readContents(ZamInputFile& input) {
  std::uint32_t count = 0;
  std::string text;
  std::vector<std::string> labels;
  if (input.stream() && input.readUInt(count) && input.readQuoted(text, kLongestText))
    labels = ZamDropDownLabels::read(input, count, "ZamComboBox::ZamComboBox");
  setLabelQuietly(text);
  std::vector<const char*> pointers = ZamDropDownLabels::pointers(labels);
  dropDown_ = new ZamComboDropDown(this, pointers.data(), std::uint16_t(pointers.size()));
}

// The copy builds a drop-down of its own from the other's labels: each destructor deletes its
// drop-down, so a shared one would be deleted twice.
ZamComboBox::ZamComboBox(const ZamComboBox& other) : ZamDropDownGadget(other) {
  if (other.dropDown_ == nullptr) return;
  std::vector<const char*> labels = other.getLabels();
  dropDown_ = new ZamComboDropDown(this, labels.data(), std::uint16_t(labels.size()));
}

ZamComboBox::~ZamComboBox() {
  // The gadget must not keep a pointer to a menu about to be deleted. Another menu set in its
  // place is left alone.
  if (ZamGetGadgetMenu(this) == dropDown_) ZamSetGadgetMenu(this, nullptr);
  delete dropDown_;
}

ZamClassInfo* ZamComboBox::classInfo() {
  // The parent recorded here is ZamTextField, not the C++ base ZamDropDownGadget, and the property
  // table below names the same one; the two have to agree.
  static ZamGraphicClassInfo* record = new ZamGraphicClassInfo(
      "ZamComboBox", ZamTextField::classInfo(),
      [](ZamAccessorList& accessors) { propertyTable().addAccessors(accessors); }, readComboBox);
  return record;
}

ZamClassInfo* ZamComboBox::getClassInfo() { return classInfo(); }

// Null when the current look's handler is of another kind, so callers need a fallback.
ZamWindowsComboBoxLFHandler* ZamComboBox::handler() const {
  return dynamic_cast<ZamWindowsComboBoxLFHandler*>(getDisplay()->getLookFeelHandler(classInfo()));
}

bool ZamComboBox::dropDownShown() const { return dropDown_ != nullptr && dropDown_->isMapped(); }

std::uint16_t ZamComboBox::getCount() const { return dropDown_ ? dropDown_->getItemsCount() : 0; }

const char* ZamComboBox::getLabel(std::uint16_t index) const {
  ZamMenuItem* item = dropDown_ ? dropDown_->getItem(index) : nullptr;
  return item ? item->getLabel() : nullptr;
}

void ZamComboBox::addLabel(const char* label) {
  if (dropDown_ != nullptr) dropDown_->insertItem(label, -1, nullptr);
}

void ZamComboBox::insertLabel(std::uint16_t index, const char* label) {
  if (dropDown_ != nullptr) dropDown_->insertItem(label, index, nullptr);
}

std::vector<const char*> ZamComboBox::getLabels() const {
  return dropDown_ ? dropDown_->getLabels() : std::vector<const char*>();
}

// Without redraw the caller has to see to the drawing, as after a change through the "labels"
// property, which passes false.
void ZamComboBox::setLabels(const char* const* labels, std::uint16_t count, bool redraw) {
  if (dropDown_ != nullptr) dropDown_->setLabels(labels, count, true);
  if (redraw) reDraw();
}

// The row whose label equals the field's text. 65535 is the list's "not found" and becomes -1, as
// does a missing drop-down.
std::int32_t ZamComboBox::textIndex() const {
  std::uint16_t index = dropDown_ ? dropDown_->getIndex(getLabel()) : 65535;
  return index == 65535 ? -1 : index;
}

// Needs a drop-down. The row is selected whatever its kind, but only a plain label changes the
// text. Unlike choose, it neither propagates the value nor calls the callbacks.
void ZamComboBox::showLabel(std::uint16_t index) {
  dropDown_->setSelectedItemIndex(index);
  ZamMenuItem* item = dropDown_->getItem(index);
  if (item != nullptr && item->getKind() == ZamMenuItem::kLabel)
    setLabel(getDisplay()->getMessage(item->getLabel()), true);
}

// The label is set before the value is propagated and the callbacks run, so a callback that asks
// the field gets the new text. All of them see the translated message, not the label's key.
void ZamComboBox::choose(const char* label) {
  std::string text = getDisplay()->getMessage(label);
  setLabel(text.c_str(), true);
  propagateAttribute("ZamTextFieldValueAttribute", text.c_str(), nullptr);
  callCallbacks(ZamGraphicSymbols::get().genericCallback);
}

// Works on the transformed bounding box, whereas textBox starts from the field's own untransformed
// rectangle. Without a handler the box is empty.
ZamRect ZamComboBox::arrowBox() const {
  ZamWindowsComboBoxLFHandler* look = handler();
  ZamRect box;
  boundingBox(box, getTransformer());
  return look ? look->buttonBox(box) : ZamRect{0, 0, 0, 0};
}

void ZamComboBox::textBox(ZamRect& rect) const {
  ZamWindowsComboBoxLFHandler* look = handler();
  rect = look ? look->textArea(this, getRect()) : getRect();
}

// The count and the list follow the labels: read only.
const ZamPropertyTable<ZamComboBox>& ZamComboBox::propertyTable() {
  using C = ZamComboBox;
  using V = ZamValue;
  static const ZamPropertyTable<ZamComboBox> table{
      {"count", ZamTypeOf<ZamTypeCode::UInt>, [](C& c, V& v) { v = std::uint32_t(c.getLabels().size()); }, nullptr},
      {"labels", ZamTypeOf<ZamTypeCode::StringArray>,
       [](C& c, V& v) { ZamDropDownLabels::queryLabels(v, c.getLabels()); },
       [](C& c, V& v) {
         ZamDropDownLabels::applyLabels(
             v, [&c](const char* const* labels, std::uint16_t count) { c.setLabels(labels, count, false); });
       }},
      {"subMenu", ZamTypeOf<ZamTypeCode::Object>, [](C& c, V& v) { ZamDropDownLabels::querySubMenu(v, c.dropDown_); },
       nullptr},
  };
  return table;
}

ZAM_PROPERTY_TABLE_FIRST(ZamComboBox, ZamTextField)

void ZamComboBox::writeLabels(ZamOutputFile& output) const {
  std::vector<const char*> labels = getLabels();
  std::ostream& out = output.stream();
  // The count goes first because the reader needs it to know how many labels follow the text. With
  // the text "Red" and the labels "Red" and "Blue" it is 2: the text is not counted.
  out << ' ' << labels.size() << ' ';
  output.writeQuoted(ZamTextField::getLabel());
  for (const char* label : labels) {
    out << '\n';
    // A null label is written as an empty one, so that the count stays true.
    output.writeQuoted(label ? label : "");
  }
}

void ZamComboBox::write(ZamOutputFile& output) const {
  // The text field's own write is passed over, since writeLabels puts the text after the count,
  // where readContents expects it.
  ZamGadget::write(output);
  writeLabels(output);
}

void ZamComboBox::draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) {
  // Comes before the handler is fetched, so that the drawing goes by the look as checked.
  checkLook();
  if (ZamWindowsComboBoxLFHandler* look = handler())
    look->draw(this, port, transformer, clip);
  else
    ZamTextField::draw(port, transformer, clip);
}

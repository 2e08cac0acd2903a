// A text field with a drop-down arrow box at its right end and a list of
// labels that drops down under it. Choosing a label writes it into the
// field; Up and Down step through the labels. An editable combo box also
// takes typed text; a read-only one is a pure chooser that opens on any
// press, and on the release of Space pressed in it.
#pragma once

#include "zamvistra/gadgets/fields/ZamTextField.h"
#include "zamvistra/menus/internal/ZamDropDownGadget.h"

#include <cstdint>
#include <vector>

template <class Object>
class ZamPropertyTable;
class ZamWindowsComboBoxLFHandler;

class ZamComboBox : public ZamDropDownGadget<ZamTextField> {
 public:
  // Without withDropDown the subclass keeps the labels itself.
  ZamComboBox(ZamDisplay* display, const ZamRect& rect, const char* text, const char* const* labels,
              std::uint16_t count, std::uint16_t thickness = 1, ZamPalette* palette = nullptr,
              bool withDropDown = true);
  // With gadgetFieldsOnly, the subclass reads the rest of the block itself.
  ZamComboBox(ZamInputFile& input, ZamPalette* palette, bool gadgetFieldsOnly = false);
  ZamComboBox(const ZamComboBox& other);
  ~ZamComboBox() override;

  void queryValue(ZamValue& value) override;
  bool applyValue(ZamValue& value) override;
  bool getValueDescriptor(ZamValue& value) override;
  ZamClassInfo* getClassInfo() override;
  static ZamClassInfo* classInfo();
  void draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) override;
  ZamGraphic* copy() const override { return new ZamComboBox(*this); }
  void write(ZamOutputFile& output) const override;
  const char* getDefaultInteractor() const override { return "ComboBox"; }
  bool handleEvent(ZamEvent& event) override;
  // The text keeps clear of the arrow box.
  void textBox(ZamRect& rect) const override;

  // The labels; the field's own text is getLabel().
  using ZamTextField::getLabel;
  virtual std::uint16_t getCount() const;
  virtual const char* getLabel(std::uint16_t index) const;
  virtual void addLabel(const char* label);
  virtual void insertLabel(std::uint16_t index, const char* label);
  virtual std::vector<const char*> getLabels() const;
  virtual void setLabels(const char* const* labels, std::uint16_t count, bool redraw);

  // The arrow box in the coordinates of the gadget's view.
  ZamRect arrowBox() const;
  // Writes a label into the field (translated) and tells the value
  // attributes and the generic callbacks.
  void choose(const char* label);
  ZamWindowsComboBoxLFHandler* handler() const;

 protected:
  // The index of the label the text shows, -1 when none does.
  virtual std::int32_t textIndex() const;
  // Makes the label at the index the shown one, as Up and Down do.
  virtual void showLabel(std::uint16_t index);
  void writeLabels(ZamOutputFile& output) const;
  bool dropDownShown() const;

 protected:
  // Shows the next (or previous) label, with wrap-around, and tells the callbacks.
  void step(bool forward);

 private:
  // The list's properties, one row each.
  static const ZamPropertyTable<ZamComboBox>& propertyTable();
  void readContents(ZamInputFile& input);
  bool opensAt(const ZamEvent& event) const;
  void open(const ZamEvent& event);

  // Space was pressed in the read-only box: its release opens the list. The release of a
  // Space pressed elsewhere (whose press answered a box) opens nothing.
  bool spacePressed_ = false;
};

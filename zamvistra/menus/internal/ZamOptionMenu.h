// A button-like gadget that shows one choice out of a list of labels, with
// a drop-down arrow at its right end. A press opens the list under it;
// the label chosen there becomes the selection and fires the gadget's
// action. Space opens the list from the keyboard, Up and Down step the
// selection, each on its release when it was pressed in the gadget.
#pragma once

#include "zamvistra/gadgets/ZamGadget.h"
#include "zamvistra/menus/internal/ZamDropDownGadget.h"

#include <cstdint>
#include <vector>

template <class Object>
class ZamPropertyTable;
class ZamWindowsOptionMenuLFHandler;

class ZamOptionMenu : public ZamDropDownGadget<ZamGadget> {
 public:
  static constexpr std::uint16_t kNoItem = 65535;

  ZamOptionMenu(ZamDisplay* display, const ZamRect& rect, std::uint16_t count, const char* const* labels,
                std::uint16_t thickness = 0, ZamPalette* palette = nullptr);
  ZamOptionMenu(ZamInputFile& input, ZamPalette* palette);
  ZamOptionMenu(const ZamOptionMenu& other);
  ~ZamOptionMenu() override;

  void queryValue(ZamValue& value) override;
  bool applyValue(ZamValue& value) override;
  bool getValueDescriptor(ZamValue& value) override;
  ZamClassInfo* getClassInfo() override;
  static ZamClassInfo* classInfo();
  void draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) override;
  ZamGraphic* copy() const override { return new ZamOptionMenu(*this); }
  void write(ZamOutputFile& output) const override;
  const char* getDefaultInteractor() const override { return "OptionMenu"; }
  // The look draws the focus inside the gadget.
  void drawHighlight(ZamAbstractPort*, ZamPalette*, const ZamTransformer*, const ZamRegion*) override {}
  void computeHighlightRegion(ZamRegion& region, const ZamTransformer* transformer) override;
  bool defaultFocusable() const override { return true; }
  bool handleEvent(ZamEvent& event) override;

  // Runs the generic callbacks, then gives the selection to the value attributes.
  void valueChanged() override;

  std::uint16_t getSelected() const { return selected_; }
  void setSelected(std::uint16_t index, bool redraw);
  std::uint16_t getCount() const;
  std::vector<const char*> getLabels() const;
  void setLabels(const char* const* labels, std::uint16_t count);
  // Shows the list under the gadget, the selection highlighted.
  void open(const ZamEvent& event);
  ZamWindowsOptionMenuLFHandler* handler() const;

 private:
  // The list's and the selection's properties, one row each.
  static const ZamPropertyTable<ZamOptionMenu>& propertyTable();
  void readContents(ZamInputFile& input);
  void makeDropDown(std::uint16_t count, const char* const* labels);
  // Steps the selection by the Up or Down key.
  void step(bool forward);

  std::uint16_t selected_ = kNoItem;
  // Space, Down and Up pressed in the gadget and not yet released, a bit each: a key acts on
  // its release, and the release of one pressed elsewhere (whose press answered a box, or
  // went to the gadget that had the keyboard then) does nothing here.
  std::uint8_t pressedKeys_ = 0;
};

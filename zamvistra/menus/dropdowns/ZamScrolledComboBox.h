// A combo box whose list is a scrolled string list in a borderless window
// of its own, showing a fixed number of rows (4 unless set) with a
// vertical scroll bar when there are more labels.
#pragma once

#include "zamvistra/menus/internal/ZamComboBox.h"

class ZamComboList;
class ZamComboListWindow;
template <class Object>
class ZamPropertyTable;

class ZamScrolledComboBox : public ZamComboBox {
 public:
  // Flag set: the panel form carries the visible-row count.
  static constexpr std::uint32_t kVisibleItemsStored = 0x40;
  static constexpr std::uint16_t kDefaultVisibleItems = 4;

  ZamScrolledComboBox(ZamDisplay* display, const ZamRect& rect, const char* text, const char* const* labels,
                      std::uint16_t count, std::uint16_t thickness = 1, ZamPalette* palette = nullptr);
  ZamScrolledComboBox(ZamInputFile& input, ZamPalette* palette);
  ZamScrolledComboBox(const ZamScrolledComboBox& other);
  ~ZamScrolledComboBox() override;

  void queryValue(ZamValue& value) override;
  bool applyValue(ZamValue& value) override;
  bool getValueDescriptor(ZamValue& value) override;
  ZamClassInfo* getClassInfo() override;
  static ZamClassInfo* classInfo();
  void setFont(ZamFont* font) override;
  void setPalette(ZamPalette* palette) override;
  ZamGraphic* copy() const override { return new ZamScrolledComboBox(*this); }
  void write(ZamOutputFile& output) const override;
  const char* getDefaultInteractor() const override { return "SComboBox"; }
  void setThickness(std::uint16_t thickness) override;
  bool handleEvent(ZamEvent& event) override;

  std::uint16_t getCount() const override;
  const char* getLabel(std::uint16_t index) const override;
  using ZamComboBox::getLabel;
  void addLabel(const char* label) override;
  void insertLabel(std::uint16_t index, const char* label) override;
  std::vector<const char*> getLabels() const override;
  void setLabels(const char* const* labels, std::uint16_t count, bool redraw) override;

  // Shows the list under the box, kept on the screen; with grab its window
  // takes the pointer.
  void showList(bool grab);
  void hideList();
  bool isListShown() const { return shown_; }
  std::uint16_t getNbVisibleItems() const { return visibleItems_; }
  void setNbVisibleItems(std::uint16_t count);
  ZamComboList* getList() const { return list_; }
  // The list's height for the visible rows.
  std::uint32_t listHeight() const;
  // A label chosen in the list: into the field, the list closed, the callbacks told.
  void listChose(std::uint16_t index);

 protected:
  std::int32_t textIndex() const override;
  void showLabel(std::uint16_t index) override;

 private:
  static void addOwnAccessors(ZamAccessorList& accessors);
  // The box's own properties, one row each.
  static const ZamPropertyTable<ZamScrolledComboBox>& propertyTable();
  void makeList(const char* const* labels, std::uint16_t count);
  void resizeList();

  ZamComboList* list_ = nullptr;
  std::uint16_t visibleItems_ = kDefaultVisibleItems;
  bool shown_ = false;
  ZamComboListWindow* window_ = nullptr;
  bool grabbed_ = false;
};

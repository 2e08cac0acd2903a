// A gadget holding an ordered array of menu items and a highlighted item:
// the rules for editing the array, finding items by mnemonic and label,
// and choosing an item, which runs its callback.
#pragma once

#include "zamvistra/gadgets/ZamGadget.h"
#include "zamvistra/menus/ZamMenuItem.h"

#include <cstdint>
#include <memory>
#include <vector>

struct ZamPoint;

template <class Object>
class ZamMethodTable;
template <class Object>
class ZamPropertyTable;

class ZamAbstractMenu : public ZamGadget {
 public:
  static constexpr std::uint16_t kNoItem = 65535;
  // Flags of menus: a generic callback is stored with the menu; the items
  // have been read.
  static constexpr std::uint32_t kHasCallback = 0x1;
  static constexpr std::uint32_t kItemsRead = 0x2;
  // Panels hold far fewer items; a larger count in a file is damage.
  static constexpr std::uint32_t kMostItems = 4096;

  // Count label items made from copies of labels (a none entry makes a separator).
  ZamAbstractMenu(ZamDisplay* display, std::uint16_t count, const char* const* labels, std::uint16_t thickness,
                  ZamPalette* palette);
  ZamAbstractMenu(ZamInputFile& input, ZamPalette* palette, bool subclassReadsItems);
  ZamAbstractMenu(const ZamAbstractMenu& other);
  ~ZamAbstractMenu() override;

  void queryValue(ZamValue& value) override;
  bool applyValue(ZamValue& value) override;
  bool getValueDescriptor(ZamValue& value) override;
  ZamClassInfo* getClassInfo() override;
  static ZamClassInfo* classInfo();
  void apply(ZamObjectFunction function, void* argument) override;
  void setBackground(ZamColor* color) override;
  void setForeground(ZamColor* color) override;
  void setFont(ZamFont* font) override;
  void setMode(std::int32_t mode) override;
  void setAttribute(std::int32_t word) override;
  void setPalette(ZamPalette* palette) override;
  void setThickness(std::uint16_t thickness) override;
  ZamGraphic* copy() const override { return nullptr; }
  void write(ZamOutputFile& output) const override;

  virtual void itemBBox(std::uint16_t index, ZamRect& rect, const ZamTransformer* transformer) = 0;
  virtual std::uint16_t whichItem(const ZamPoint& point, const ZamTransformer* transformer) = 0;
  virtual void recomputeSize() = 0;
  virtual ZamAbstractMenu* getParentMenu() const { return nullptr; }
  virtual ZamAbstractMenu* getTearOffMenu() const { return nullptr; }
  // Records this menu as the parent of the item's submenu tree, or none.
  virtual void attachSubMenu(std::uint16_t index);
  virtual void detachSubMenu(std::uint16_t index);

  // Items. An index out of range gives none.
  ZamMenuItem* getItem(std::uint16_t index) const;
  std::uint16_t getItemsCount() const { return std::uint16_t(items_.size()); }
  // The label of each item, none for other kinds.
  std::vector<const char*> getLabels() const;
  // The first label item whose text or translation is the label.
  std::uint16_t getIndex(const char* label) const;
  // The first item whose mnemonic is the character, in upper case.
  std::uint16_t findMnemonic(int character) const;
  void setItemLabel(std::uint16_t index, const char* label, bool copy);
  void setLabels(const char* const* labels, std::uint16_t count, bool copy);
  void setItems(const ZamMenuItem* const* items, std::uint16_t count);
  // Inserts a copy; an index out of range appends.
  void insertItem(const ZamMenuItem& item, std::int32_t index);
  std::uint16_t insertItem(const char* label, std::int32_t index, ZamPopupMenu* subMenu);
  void removeItem(std::int32_t index);
  std::uint16_t getSelectedItemIndex() const { return selectedIndex_; }
  void setSelectedItemIndex(std::uint16_t index) { selectedIndex_ = index; }
  void reDrawItem(std::uint16_t index);
  // Moves the highlight to the next (or previous) selectable item, with
  // wrap-around, starting from the end (or the start) when none is
  // highlighted; none when no item is selectable.
  std::uint16_t stepSelection(bool forward);
  ZamPalette* getSelectionPalette();
  ZamAbstractMenu* getTopMenu();
  // For a menu of a torn-off copy, the menu it stands for; else this one.
  virtual ZamAbstractMenu* getSourceMenu() { return this; }
  bool hasCallbackFlag() const { return (getFlags() & kHasCallback) != 0; }
  void setCallbackFlag(bool flag) { setFlag(kHasCallback, flag); }

  // Choosing an item: runs its callback in the context of the top menu's
  // holder. Safe when the callback deletes the menu.
  virtual void activateItem(std::int32_t index);
  // Whether a container or manager holds the menu (not only the menu's
  // own pop-up window).
  virtual bool liesInContainer() const { return getHolder() != nullptr; }
  // Calls the item's callback with the menu and the argument.
  void callItemCallback(ZamMenuItem* item, ZamGraphicHolder* holder, ZamWord argument);
  void callHighlightCallbacks(std::int32_t index);
  bool activatePostedItem();
  // The menu whose item's callback runs, or none once it was deleted.
  static ZamAbstractMenu* runningActivation();
  // Marks the running activations of a menu being deleted.
  static void forgetActivations(ZamAbstractMenu* menu);
  // Whether the point lies in the rectangle.
  static bool rectHolds(const ZamRect& rect, const ZamPoint& point) {
    return point.x >= rect.x && point.x < rect.right() && point.y >= rect.y && point.y < rect.bottom();
  }

 protected:
  // Items moved into a new array keep their submenus.
  void replaceItems(std::vector<std::unique_ptr<ZamMenuItem>> items);
  std::vector<std::unique_ptr<ZamMenuItem>>& items() { return items_; }
  // Hook for a torn-off copy when the items changed.
  virtual void itemsChanged() {}
  virtual void tearOff() {}
  void readItems(ZamInputFile& input);

 private:
  static void addOwnAccessors(ZamAccessorList& accessors);
  // The menu's own properties, one row each, and its script methods after them
  // (ZamAbstractMenuMethods.cpp).
  static const ZamPropertyTable<ZamAbstractMenu>& propertyTable();
  static const ZamMethodTable<ZamAbstractMenu>& methodTable();
  void takeSelectionPalette(ZamPalette* palette);
  template <typename Function>
  void forEachSubMenu(Function function) const;

  std::uint16_t selectedIndex_ = kNoItem;
  std::vector<std::unique_ptr<ZamMenuItem>> items_;
  ZamPalette* selectionPalette_ = nullptr;
};

// The popup menu tied to a graphic (property "G_menu"); none removes it.
void ZamSetGadgetMenu(ZamGraphic* graphic, ZamPopupMenu* menu);
ZamPopupMenu* ZamGetGadgetMenu(ZamGraphic* graphic);

// A menu shown in a pop-up window of its own, with submenus cascading from
// its items; measured and drawn by the item renderer of the current look.
#pragma once

#include "zamvistra/menus/ZamAbstractMenu.h"

struct ZamEvent;
struct ZamPoint;
class ZamAbstractView;
class ZamContainer;
class ZamPopupInteractor;
class ZamWindowsMenuItemLFHandler;

class ZamPopupMenu : public ZamAbstractMenu {
 public:
  ZamPopupMenu(ZamDisplay* display, std::uint16_t count, const char* const* labels, std::uint16_t thickness = 0,
               ZamPalette* palette = nullptr);
  // Keeps the rectangle read from the file.
  ZamPopupMenu(ZamInputFile& input, ZamPalette* palette);
  ZamPopupMenu(const ZamPopupMenu& other);
  ~ZamPopupMenu() override;

  ZamClassInfo* getClassInfo() override;
  static ZamClassInfo* classInfo();
  ZamGraphic* copy() const override { return new ZamPopupMenu(*this); }
  void write(ZamOutputFile& output) const override;
  void draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) override;
  int getCallbackTypes(std::vector<const char*>& names, std::vector<ZamSymbol*>& types) override;
  const char* getDefaultInteractor() const override { return "Popup"; }
  // The dialogue of a shown menu with the pointer and the keys.
  bool handleEvent(ZamEvent& event) override;
  void setHolder(ZamGraphicHolder* holder) override;
  // The window the menu is shown in takes the colour too.
  void setBackground(ZamColor* color) override;
  // A torn-off copy's window takes the size the new look gives the copy.
  void lookChanged() override;
  bool liesInContainer() const override;

  void itemBBox(std::uint16_t index, ZamRect& rect, const ZamTransformer* transformer) override;
  std::uint16_t whichItem(const ZamPoint& point, const ZamTransformer* transformer) override;
  void recomputeSize() override;
  ZamAbstractMenu* getParentMenu() const override { return parentMenu_; }
  // Opens the item's submenu as a cascade, after the look's delay.
  void attachSubMenu(std::uint16_t index) override;
  virtual void computeSize(std::uint32_t& width, std::uint32_t& height);
  virtual bool isSelectable(const ZamMenuItem* item) const { return item != nullptr && item->isSelectable(); }

  // Moves the highlight; the index reached, -1 when no item is selectable.
  virtual std::int32_t selectNext();
  virtual std::int32_t selectPrevious();
  // Highlights an item (none for a negative index), running the highlight
  // callbacks.
  void select(std::int32_t index);
  // The item whose accelerator the key event is, depth first through the
  // submenus; none when no item has it.
  ZamMenuItem* findAcceleratorItem(const ZamEvent& event, ZamPopupMenu*& menu, std::uint16_t& index);

  void setParent(ZamAbstractMenu* menu, std::uint16_t index) {
    parentMenu_ = menu;
    parentIndex_ = index;
  }
  std::uint16_t getParentIndex() const { return parentIndex_; }
  std::int32_t getCascadeSide() const { return cascadeSide_; }
  void setCascadeSide(std::int32_t side) { cascadeSide_ = side; }
  std::uint32_t getPopupState() const { return popupState_; }
  void setPopupState(std::uint32_t state) { popupState_ = state; }

  // The item renderer of the display's current look, or none.
  ZamWindowsMenuItemLFHandler* renderer() const;

  // Window layer: shows the menu at a screen position in a borderless
  // window of its own (owned by the given view's window), kept on the
  // screen; with grab the window takes the pointer.
  void show(const ZamPoint& position, bool grab, ZamAbstractView* owner = nullptr);
  // Takes the menu, and first its open submenu, off the screen.
  void unmap();
  void resizeView(bool show);
  // Opens the item's submenu now, beside the item.
  void mapSubMenu(std::uint16_t index);
  bool isMapped() const { return popupState_ != 0; }
  // The menu's window holds the pointer grab.
  bool hasGrab() const { return grabbing_; }
  void takeGrab();
  void releaseGrab();
  ZamContainer* getWindow() const { return window_; }
  // The window showing the menu: its pop-up window, or for a torn-off copy
  // the tear-off window; none before the menu was first shown.
  ZamContainer* shownIn() const;
  void forgetWindow() { window_ = nullptr; }

  // Tear-off menus: a copy of the menu in a window of its own that stays
  // on the screen and follows the changes of the menu.
  void tearOff(const ZamPoint& position, const char* title);
  ZamAbstractMenu* getTearOffMenu() const override;
  ZamContainer* getTearOffWindow() const { return tearOffWindow_; }
  void forgetTearOffWindow() { tearOffWindow_ = nullptr; }
  ZamPopupMenu* getTornFrom() const { return tornFrom_; }
  void setTornFrom(ZamPopupMenu* menu) { tornFrom_ = menu; }
  // Deletes the torn-off copies of the menu and of its submenus.
  void removeTearOff();
  // A torn-off copy measures itself again and its window takes the size.
  void fitTearOffWindow();
  // Brings the item's change into the torn-off copy that shows it.
  static void syncTearOffMenus(ZamMenuItem* item);
  ZamAbstractMenu* getSourceMenu() override;

  // Event layer.
  void attachSubMenuIfTop(std::uint16_t index);
  void mapSubMenuLater(std::uint16_t index);
  virtual void unmapSubMenuLater(std::uint16_t index);
  // The posted item when there is one, else the highlighted one.
  virtual void activateSelected();
  // Records this menu for activation once its whole cascade has closed.
  void cascadeDoIt();
  // Hands an event to the menu, its point moved from this menu's view
  // into that menu's view.
  bool forwardTo(ZamAbstractMenu* menu, ZamEvent& event);
  // Highlights the next selectable item of the menu, as the Down key does.
  static void sendDown(ZamPopupMenu* menu);
  // Where the view showing the graphic starts on the screen.
  static ZamPoint screenOrigin(ZamGraphic* graphic);
  // The menu bar at the top of the cascade, or none.
  ZamAbstractMenu* barAtTop();

 protected:
  void itemsChanged() override;
  void tearOff() override;

 private:
  void readCallback(ZamInputFile& input);
  void makeWindow(ZamAbstractView* owner);
  bool keyPressed(ZamEvent& event);
  bool keyReleased(ZamEvent& event);
  bool buttonPressed(ZamEvent& event);
  bool buttonDragged(ZamEvent& event);
  bool buttonReleased(ZamEvent& event);
  bool pointInside(const ZamEvent& event);
  // Where the submenu, highlight and activation steps of the dialogue go.
  ZamPopupInteractor* dispatch();

  ZamContainer* window_ = nullptr;
  ZamContainer* tearOffWindow_ = nullptr;
  ZamPopupMenu* tornFrom_ = nullptr;
  bool grabbing_ = false;
  std::uint32_t popupState_ = 0;
  ZamAbstractMenu* parentMenu_ = nullptr;
  std::uint16_t parentIndex_ = 0;
  std::int32_t cascadeSide_ = 0;
};

// The symbol of the callback run when a popup menu opens.
ZamSymbol* ZamOpenMenuSymbol();

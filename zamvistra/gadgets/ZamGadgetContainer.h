// The container every panel and dialog rests on: to the plain container it
// adds the keyboard focus with Tab traversal and focus chains, the pointer's
// entry into gadgets, a grab, press tracking, its own panel reader and
// writer (focus lines, size, background) and right-to-left mirroring.
#pragma once

#include "zamvistra/graphics/ZamContainer.h"

#include <memory>
#include <tuple>

class ZamApplication;
class ZamGadget;
template <class Object>
class ZamPropertyTable;

class ZamGadgetContainer : public ZamContainer {
 public:
  ZamGadgetContainer(ZamDisplay* display, const char* name, const char* title, const ZamRect& rect,
                     std::uint32_t styleFlags, bool visible, plat::WindowHandle parentWindow,
                     bool defaultAccelerators = false);
  ZamGadgetContainer(ZamAbstractView* parent, const ZamRect& rect, bool visible, bool defaultAccelerators = false);
  ~ZamGadgetContainer() override;

  ZamClassInfo* getClassInfo() override;
  void queryValue(ZamValue& value) override;
  bool applyValue(ZamValue& value) override;
  bool getValueDescriptor(ZamValue& value) override;

  // The application the panel belongs to, or none.
  ZamApplication* getApplication();
  // The panel belongs to that application from now on (none: to none).
  void setApplication(ZamApplication* application);

  bool dispatchToObjects(ZamEvent& event) override;
  bool read(std::istream& in) override;
  void viewResized(const ZamRect& rect) override;
  int mnemonicTest(std::uint16_t key) override;

  // The first menu bar whose menu has this mnemonic, or none.
  virtual ZamGraphic* findMnemonicObject(std::uint16_t key);
  // The new object also takes the old one's side attachments and its
  // places in the guides, so that it follows the panel's size as the old
  // one did.
  void replace(ZamGraphic* old, ZamGraphic* replacement, bool redraw) override;
  virtual void handleFocusIn(ZamEvent& event);
  virtual void handleFocusOut(ZamEvent& event);
  // Return (key down or up, without Ctrl) typed in a panel inside this container, offered
  // here before the panel's focus takes it: true when taken. Here it is offered further
  // out; a container that goes on with Return (a wizard's dialog) takes it.
  virtual bool takeReturnFromInside(ZamGadgetContainer* panel, ZamEvent& event);

  ZamGraphic* getFocus() const override { return focus_; }
  void setFocus(ZamGraphic* object, bool redraw = true) override;
  bool isFocusAllowed() const override { return focusAllowed_; }
  void allowFocus(bool flag) override { focusAllowed_ = flag; }
  void focusNext(bool redraw = true) override;
  void focusPrevious(bool redraw = true) override;
  void focusFirst() override;
  void focusLast() override;
  // The keyboard comes into the panel from outside it: to its first gadget going forward, its
  // last going back, inside the panels it shows; a panel with none hands it on as leaving it
  // would.
  void focusInto(bool forward);
  // The focus frame of the focus object, in the display's default palette.
  void drawFocus(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) override;
  ZamGraphic* getGrab() const { return grab_; }
  void setGrab(ZamGraphic* object) override { grab_ = object; }
  void removeGrab() override { grab_ = nullptr; }
  void setCurrentGadget(ZamGraphic* object) override;
  ZamGraphic* getCurrentGadget() const { return currentGadget_; }
  // A gadget being destroyed is no longer the current gadget.
  void gadgetDeleted(ZamGraphic* object) override;
  // Moves and resizes the objects whose attachments give them a new box for
  // the view scaled by (sx, sy).
  void resizeObjects(float sx, float sy, bool redraw);

  ZamGraphic* getNextFocus(ZamGraphic* from) const;
  ZamGraphic* getPreviousFocus(ZamGraphic* from) const;
  ZamGraphic* getFirstFocus() const;
  ZamGraphic* getLastFocus() const;
  ZamGraphic* getEnteredGadget() const { return enteredGadget_; }
  ZamGraphic* getPressedGadget() const { return pressedGadget_; }
  ZamGraphic* getRestoreFocus() const { return restoreFocus_; }
  bool getAutoResize() const { return autoResize_; }
  void setAutoResize(bool flag) { autoResize_ = flag; }

  // Not sensitive, hidden or inactive objects take no event.
  bool isEligible(const ZamGraphic* object) const;
  // Eligible, focusable, a gadget or an object with an interactor, not a menu bar.
  bool isFocusEligible(const ZamGraphic* object) const;
  static bool isMenuBar(const ZamGraphic* object);

  // Expires with the container: a callback may destroy it.
  std::weak_ptr<bool> lifeToken() const { return alive_; }

  // Why the focus moves (ZamFocusOrdinary .. ZamFocusForward): set around
  // each routing and focus move.
  static int getFocusReason();
  static void setFocusReason(int reason);

 protected:
  void detachObject(ZamGraphic* object) override;
  void objectAdded(ZamGraphic* object) override;
  std::unique_ptr<ZamContainerInputFile> createInputFile(std::istream& in) override;
  std::unique_ptr<ZamContainerOutputFile> createOutputFile(std::ostream& out) override;

  // The focus-in or focus-out event through the object's interactor, then
  // the gadget's own hook.
  void focusIn(ZamGraphic* object);
  void focusOut(ZamGraphic* object);
  void enterGadget(ZamGraphic* object);
  void leaveGadget(ZamGraphic* object);
  // Hands the event to an eligible object; true when it used it.
  bool handTo(ZamGraphic* object, ZamEvent& event);

 private:
  static void addOwnAccessors(ZamAccessorList& accessors);
  // The container's own properties and methods, one row each.
  static const ZamPropertyTable<ZamGadgetContainer>& propertyTable();
  void init();
  bool keyEvent(ZamEvent& event);
  bool buttonPressed(ZamEvent& event);
  bool pointerLeft(ZamEvent& event);
  bool pointerMoved(ZamEvent& event);
  // Sends a copy of the event as type 20 or 21.
  bool sendEntry(ZamGraphic* object, const ZamEvent& event, std::uint32_t type);
  // Adds the focus frame of the object to the pending redraw when it is the focus.
  void addFocusFrameIfFocus(ZamGraphic* object);
  // Clears every reference the container keeps to the object.
  void forget(const ZamGraphic* object);
  void mirror();
  bool holds(const ZamGraphic* object) const { return object != nullptr && getIndex(object) >= 0; }
  // The eligible object of the geometric order after or before `from`.
  ZamGraphic* geometricFocus(const ZamGraphic* from, bool forward) const;
  // The first or last eligible object of the geometric order.
  ZamGraphic* extremeFocus(bool first) const;
  std::tuple<std::int32_t, std::int32_t, int> orderKey(const ZamGraphic* object) const;
  ZamGraphic* chainFocus(ZamGraphic* from, bool forward) const;
  ZamGadgetContainer* parentContainer();
  // A panel inside this one stands in its Tab order where the object that shows it stands (a
  // container rectangle, or a notebook for the page in front): a stop is an object that takes
  // the focus or shows a panel with a stop of its own.
  static ZamGadgetContainer* panelShownBy(const ZamGraphic* object);
  ZamGraphic* placeOfPanel(const ZamGadgetContainer* panel) const;
  bool isStop(const ZamGraphic* object) const;
  bool hasStop() const;
  // Tab and Shift+Tab from `from` (none: from the start or the end), out of the panel at its
  // end.
  void moveFocusOn(ZamGraphic* from, bool forward, bool redraw);
  void focusOnto(ZamGraphic* stop, bool forward, bool redraw);
  void leaveFocus(bool forward, bool redraw);

  ZamGraphic* enteredGadget_ = nullptr;
  ZamGraphic* focus_ = nullptr;
  ZamGraphic* restoreFocus_ = nullptr;
  ZamGraphic* requestedFocus_ = nullptr;
  bool focusAllowed_ = true;
  ZamGraphic* grab_ = nullptr;
  ZamGraphic* pressedGadget_ = nullptr;
  ZamGraphic* keyDownFocus_ = nullptr;
  ZamGraphic* currentGadget_ = nullptr;
  bool autoResize_ = true;
  bool applyResourcesOnAdd_ = true;
  // Cleared by the destructor: a callback may destroy the container while
  // one of its operations runs.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  bool takingViewFocus_ = false;
  // Set while the keyboard comes into the panel from outside it.
  bool enteringFocus_ = false;
};

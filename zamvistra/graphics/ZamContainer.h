// A view that owns an ordered list of graphics: draws them through an
// optional transformer, finds them by name and position, collects redraws
// in batches, hands them the pointer and keys, and reads and writes its
// contents as a ".zam" panel file.
#pragma once

#include "zamvistra/display/drawing/ZamRegion.h"
#include "zamvistra/display/drawing/ZamTransformer.h"
#include "zamvistra/display/values/ZamValueInterface.h"
#include "zamvistra/display/views/ZamSizeKeepingView.h"
#include "zamvistra/graphics/ZamContainerGraphicHolder.h"

#include <cstdint>
#include <iosfwd>
#include <string>
#include <memory>
#include <vector>

class ZamAbstractPort;
class ZamBitmap;
class ZamColor;
class ZamColorPattern;
class ZamContainerInputFile;
class ZamContainerOutputFile;
class ZamDisplay;
class ZamGraphic;
class ZamPalette;
class ZamSmartSet;
class ZamSymbol;
class ZamViewInteractor;
template <class Object>
class ZamPropertyTable;

struct ZamEvent;
class ZamContainer;

// An accelerator's action: (container, event, user argument).
using ZamAcceleratorHandler = void (*)(ZamContainer* container, ZamEvent& event, void* argument);

class ZamContainer : public ZamSizeKeepingView {
 public:
  static constexpr std::uint16_t kMostPendingRectangles = 32;
  static constexpr std::uint16_t kAnyModifiers = 0x8000;

  // A top view; with defaultAccelerators, the zoom, pan, turn and fit keys
  // are installed.
  ZamContainer(ZamDisplay* display, const char* name, const char* title, const ZamRect& rect, std::uint32_t styleFlags,
               bool visible, plat::WindowHandle parentWindow, bool defaultAccelerators = false);
  // A child view inside the parent.
  ZamContainer(ZamAbstractView* parent, const ZamRect& rect, bool visible, bool defaultAccelerators = false);
  // Deletes every object it holds.
  ~ZamContainer() override;

  ZamClassInfo* getClassInfo() override;
  void queryValue(ZamValue& value) override;
  bool applyValue(ZamValue& value) override;
  bool getValueDescriptor(ZamValue& value) override;

  ZamContainerGraphicHolder* getHolder() { return &holder_; }
  // Draws the contents into another port (printing, dumping, bitmaps).
  void drawInPort(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip);

  // Objects: the container owns what it accepts.
  void addObject(const char* name, ZamGraphic* object, bool redraw);
  void addObject(ZamGraphic* object, bool redraw);
  void insertObject(ZamGraphic* object, bool redraw);
  // Gives the object back to the caller; false when it is not here.
  bool removeObject(ZamGraphic* object, bool redraw);
  void removeObjects(bool destroy, bool redraw);
  void swap(ZamGraphic* first, ZamGraphic* second);
  // The new object takes the old one's name, interactor, holder record and
  // place; the old one goes back to the caller.
  virtual void replace(ZamGraphic* old, ZamGraphic* replacement, bool redraw);
  // Resizes the view to hold its visible contents.
  void fitToContents();
  void raiseObject(ZamGraphic* object, bool redraw);
  void lowerObject(ZamGraphic* object, bool redraw);
  void setVisible(ZamGraphic* object, bool visible, bool redraw);
  void applyToObject(ZamGraphic* object, void (*function)(ZamGraphic*, void*), void* argument, bool redraw);
  ZamGraphic* getObject(const char* name) const;
  int getIndex(const ZamGraphic* object) const;
  ZamGraphic* getObjectAt(const ZamPoint& point) const;
  const std::vector<ZamGraphic*>& getObjects() const { return objects_; }
  bool isVisible(const ZamGraphic* object) const;
  using ZamView::isVisible;

  // Smart sets of objects of this container; the container owns them.
  // False (reported) for a set without a name or with a member shown by
  // another container.
  bool addSmartSet(ZamSmartSet* set, bool redraw);
  // Gives the set back to the caller.
  void removeSmartSet(ZamSmartSet* set);
  const std::vector<ZamSmartSet*>& getSmartSets() const { return smartSets_; }

  // Keyboard focus, grab and current gadget: a plain container manages
  // none of them; containers of gadgets do.
  virtual void focusNext(bool) {}
  virtual void focusPrevious(bool) {}
  virtual void focusFirst() {}
  virtual void focusLast() {}
  virtual void allowFocus(bool) {}
  virtual bool isFocusAllowed() const { return false; }
  virtual ZamGraphic* getFocus() const { return nullptr; }
  virtual void setFocus(ZamGraphic*, bool) {}
  using ZamAbstractView::setFocus;
  virtual void setGrab(ZamGraphic*) {}
  virtual void removeGrab() {}
  virtual void setCurrentGadget(ZamGraphic*) {}
  virtual void gadgetDeleted(ZamGraphic*) {}

  // Transformer (none: identity).
  const ZamTransformer* getTransformer() const { return transformer_.get(); }
  void setTransformer(const ZamTransformer* transformer);
  void addTransformer(const ZamTransformer& transformer);
  void zoomView(const ZamPoint& centre, float sx, float sy, bool redraw);
  void translateView(std::int32_t dx, std::int32_t dy, bool redraw);
  void fitTransformerToContents(bool redraw);

  // Redraw batches.
  void initReDraws();
  void invalidateObject(ZamGraphic* object);
  void invalidateRegion(const ZamRect& rect);
  void reDrawView(bool erase = true, bool immediate = false);
  void reDrawObject(ZamGraphic* object);
  std::uint32_t getReDrawLevel() const { return reDrawLevel_; }
  const ZamRegion& getPendingRegion() const { return pending_; }
  // Erases to the background and draws (the whole view when none); a view
  // that is not shown draws nothing.
  void reDraw(const ZamRegion* region = nullptr) override;
  // The same without erasing.
  virtual void reDrawNoErase(const ZamRegion* region = nullptr);
  // Fills the area with the background (colour, or the background bitmap
  // tiled), in the buffer when there is one.
  virtual void eraseRegion(const ZamRegion& region);
  // Copies the exposed area from the buffer (draws it without one), then
  // lets the current object's interactor draw its feedback again.
  void handleExpose(ZamEvent& event) override;
  // Setting either redraws a double-buffered container.
  void setBackground(ZamColor* color) override;
  void setBackgroundBitmap(ZamBitmap* bitmap) override;
  // The palette that erases: the background colour, and the background
  // bitmap as its pattern when there is one.
  ZamPalette* getBackgroundPalette() const { return backgroundPalette_; }
  // Makes the buffer again when its size no longer matches.
  void viewResized(const ZamRect& rect) override;
  // Drawing through an off-screen bitmap of the view's size; answers
  // whether it is on.
  bool setDoubleBuffering(bool on);
  bool isDoubleBuffered() const { return doubleBuffering_; }
  // The double-buffering bitmap, or none.
  ZamBitmap* getBuffer() const { return buffer_; }
  // The area the container shows (its whole size).
  ZamRect visibleArea() const;
  // Draws the visible objects whose box meets the region, between the
  // two drawing hooks.
  void drawContents(ZamAbstractPort* port, const ZamRegion& region);
  // Hooks around the drawing of the objects.
  virtual void beforeDraw(ZamAbstractPort*, const ZamTransformer*, const ZamRegion*) {}
  virtual void afterDraw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) {
    drawFocus(port, transformer, clip);
  }
  // The focus of containers that keep one.
  virtual void drawFocus(ZamAbstractPort*, const ZamTransformer*, const ZamRegion*) {}

  // Input: the objects first, then the accelerators.
  void handleInput(ZamEvent& event) override;
  // The same, true when taken.
  bool takeInput(ZamEvent& event);
  virtual bool dispatchToObjects(ZamEvent& event);
  // The accelerators, then the object that claims a key as its mnemonic, then the
  // accelerators of the panels around this one.
  bool handleAccelerators(ZamEvent& event);
  bool hasAccelerators() const { return !accelerators_.empty(); }
  // The first object whose mnemonic the key event is, or none.
  virtual ZamGraphic* findAcceleratorObject(const ZamEvent& event);
  // The object bound to the key event as an accelerator, or none.
  ZamGraphic* getAcceleratorObject(const ZamEvent& event) { return findAcceleratorObject(event); }
  // A key pressed without modifiers.
  int acceleratorTest(std::uint16_t key) override;
  bool takesAccelerator(const ZamEvent& event) override { return getAcceleratorObject(event) != nullptr; }
  // Replaces the handler of a matching record, else adds a record first.
  void addAccelerator(ZamAcceleratorHandler handler, std::uint32_t type, std::uint16_t key, std::uint16_t modifiers,
                      void* argument);
  // The view interactor that takes the object's events: the one its panel
  // names, else its class's default; none when the object takes them itself
  // or has none.
  static ZamViewInteractor* interactorOf(const ZamGraphic* object);
  // The object that took the last button press, or none.
  ZamGraphic* getCurrent() const { return current_; }

  // The panel's scripts: run with the panel as argument before it shows,
  // before it hides and when it is asked to close. The container holds a
  // lock on each.
  enum PanelScript { kOnShow = 0, kOnHide = 1, kOnClose = 2 };
  void setPanelScript(PanelScript which, ZamValueInterface* script);
  ZamValueInterface* getPanelScript(PanelScript which) const { return panelScripts_[which]; }
  void show() override;
  void hide() override;
  int close() override;

  // Panel files. Reading adds to the contents; false when the file declares
  // no object or the reader failed (the objects read stay).
  virtual bool read(std::istream& in);
  // Looks for the file along the display's path.
  bool readFile(const char* name);
  // The date text replaces the current time in the header; with a class
  // table the entries name their class by number.
  void write(std::ostream& out, const char* dateText = nullptr, bool classTable = false);

 protected:
  // Offers an event to one object: none to an insensitive or inactive one;
  // else through its view interactor, else to its own handler when it
  // takes its own input.
  virtual bool offerToObject(ZamGraphic* object, ZamEvent& event);
  // An object leaves the container: every reference to it is dropped.
  virtual void detachObject(ZamGraphic* object);
  // Called once an object joined the container (before it is named).
  virtual void objectAdded(ZamGraphic*) {}
  // The panel reader and writer of this kind of container.
  virtual std::unique_ptr<ZamContainerInputFile> createInputFile(std::istream& in);
  virtual std::unique_ptr<ZamContainerOutputFile> createOutputFile(std::ostream& out);

 private:
  static void addOwnAccessors(ZamAccessorList& accessors);
  // The container's own properties and methods, one row each.
  static const ZamPropertyTable<ZamContainer>& propertyTable();
  void adopt(ZamGraphic* object);
  // The view's and the buffer's origin follow the transformer's translation.
  void transformerChanged();
  // Redraw after a translation of the contents: the pixels still shown move
  // by (dx, dy) and only the bands uncovered are drawn (all of it when the
  // pixels cannot be moved).
  void scrollContents(std::int32_t dx, std::int32_t dy);
  // Each registered language's script file beside the panel file (its
  // name with the language's extension) goes to the holder's context.
  void loadCompanionScripts(const std::string& panelPath);
  void installDefaultAccelerators();
  // The handler of the accelerator bound to the key event, if any; true when one was. For a
  // panel inside this one (`forPanelInside`), the keys that move this container's view are
  // not its: they move the view the user is in, not one around it.
  bool takeBoundKey(ZamEvent& event, bool forPanelInside = false);
  void deleteSmartSets();
  void reportAlreadyHeld();

  struct Accelerator {
    ZamAcceleratorHandler handler;
    std::uint32_t type;
    std::uint16_t key;
    std::uint16_t modifiers;
    void* argument;
    // One of the default keys that zoom, pan or turn the container's own view.
    bool movesTheView = false;
  };

  void init(bool defaultAccelerators);
  // The area reDraw works on: the region grown by 2 on each side, within
  // the visible area.
  ZamRegion reDrawArea(const ZamRegion* region) const;
  // Draws the area, through the buffer when there is one, then lets the
  // current object's interactor draw its feedback again.
  void paint(const ZamRegion& area);
  // The current object's interactor gets an expose event for the area.
  void exposeFeedback(const ZamRect& area);
  void makeBackgroundPalette();
  // Calls the script's default method with the panel.
  void runPanelScript(PanelScript which);
  // "OnLoad" of the languages given (all registered ones when none).
  void runOnLoad(const std::vector<ZamSymbol*>* languages);
  // Reads through the panel reader, reporting a failure.
  bool readContents(std::istream& in);

  ZamContainerGraphicHolder holder_;
  std::vector<ZamGraphic*> objects_;
  std::vector<ZamSmartSet*> smartSets_;
  std::uint32_t reDrawLevel_ = 0;
  ZamRegion pending_;
  std::unique_ptr<ZamTransformer> transformer_;
  ZamGraphic* current_ = nullptr;
  bool recordNames_ = true;
  bool destroying_ = false;
  bool doubleBuffering_ = false;
  ZamBitmap* buffer_ = nullptr;
  ZamPalette* backgroundPalette_ = nullptr;
  ZamColorPattern* backgroundPattern_ = nullptr;
  ZamValueInterface* panelScripts_[3] = {nullptr, nullptr, nullptr};
  std::vector<Accelerator> accelerators_;  // newest first
};

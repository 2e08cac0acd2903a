// A manager keeps graphic objects in numbered layers and shows them in any
// number of views that others create: for each view it keeps a record with
// the transformer, the interactor, per-layer visibility, hooks, an optional
// double-buffer bitmap and the region still to be redrawn. Changes are
// redrawn in batches and can be undone through its command history.
#pragma once

#include "zamvistra/display/drawing/ZamRegion.h"
#include "zamvistra/display/drawing/ZamTransformer.h"
#include "zamvistra/graphics/internal/ZamManagerGraphicHolder.h"

#include <cstdint>
#include <map>
#include <memory>
#include <iosfwd>
#include <string>
#include <vector>

class ZamAbstractPort;
class ZamBitmap;
class ZamDisplay;
class ZamGraphic;
class ZamGraphicSet;
class ZamInputFile;
class ZamManager;
class ZamManagerAccelerator;
class ZamManagerCommand;
class ZamManagerCommandHistory;
class ZamManagerInputFile;
class ZamManagerLayer;
class ZamManagerObjectInteractor;
class ZamManagerObjectRecord;
class ZamManagerOutput;
class ZamManagerSelectionHook;
class ZamManagerView;
class ZamManagerViewHook;
class ZamManagerViewInteractor;
class ZamPalette;
class ZamSmartSet;
class ZamView;
struct ZamEvent;

// The action of an accelerator: (manager, view, event, argument).
using ZamManagerAction = void (*)(ZamManager* manager, ZamView* view, ZamEvent& event, std::int32_t argument);
// Makes the selection object that marks a selected object.
using ZamSelectionFactory = ZamGraphic* (*)(ZamManager* manager, ZamGraphic* object);
// Told of each object that leaves the manager.
using ZamRemovalCallback = void (*)(ZamManager* manager, ZamGraphic* object);

// Makes and releases the double-buffer bitmaps of views, when plain
// bitmaps will not do.
class ZamManagerBitmapFactory {
 public:
  virtual ~ZamManagerBitmapFactory() = default;
  virtual ZamBitmap* create(ZamView* view, std::uint32_t width, std::uint32_t height) = 0;
  virtual void release(ZamView* view, ZamBitmap* bitmap) = 0;
};

class ZamManager {
 public:
  // A redraw region holding more rectangles becomes its bounding box.
  static constexpr std::uint16_t kMostInvalidRectangles = 32;

  // layers user layers (at least 1) and the selection layer above them;
  // each layer switches to a quadtree of nodes of maxInNode objects when it
  // holds maxInList objects.
  ZamManager(ZamDisplay* display, int layers = 3, bool useAccelerators = true, std::uint16_t maxInList = 30,
             std::uint16_t maxInNode = 30);
  virtual ~ZamManager();
  ZamManager(const ZamManager&) = delete;
  ZamManager& operator=(const ZamManager&) = delete;

  ZamDisplay* getDisplay() const { return display_; }
  ZamManagerGraphicHolder* getHolder() { return &holder_; }
  virtual void setName(const char* name);
  const char* getName() const { return hasName_ ? name_.c_str() : nullptr; }
  ZamPalette* getGhostPalette() const { return ghostPalette_; }
  bool isModified() const { return modified_; }
  void setModified(bool flag) { modified_ = flag; }
  bool getAutoScroll() const { return autoScroll_; }
  void setAutoScroll(bool flag) { autoScroll_ = flag; }

  // Views.
  virtual bool addView(ZamView* view);
  virtual bool removeView(ZamView* view);
  ZamManagerView* getView(const ZamView* view) const;
  std::vector<ZamView*> getViews() const;
  ZamView* getFirstView() const;
  virtual void setTransformer(ZamView* view, const ZamTransformer* transformer);
  // Composes the view's transformer with the given one (the view's first).
  virtual void addTransformer(ZamView* view, const ZamTransformer& transformer);
  const ZamTransformer* getTransformer(const ZamView* view) const;
  // Scales about a view point; pushes a command when recording.
  void zoomView(ZamView* view, const ZamPoint& point, float sx, float sy, bool redraw);
  // Moves the contents of the view by (dx, dy) view units.
  void translateView(ZamView* view, std::int32_t dx, std::int32_t dy, bool redraw);
  void setInteractor(ZamManagerViewInteractor* interactor, ZamView* view = nullptr);
  void removeInteractor(ZamView* view);
  ZamManagerViewInteractor* getInteractor(const ZamView* view) const;
  // False, with a warning, when no bitmap could be had.
  bool setDoubleBuffering(ZamView* view, bool on);
  bool isDoubleBuffering(const ZamView* view) const;
  void setBitmapFactory(std::unique_ptr<ZamManagerBitmapFactory> factory) { bitmapFactory_ = std::move(factory); }
  void setLayerVisibleInView(ZamView* view, int layer, bool flag);
  bool isVisible(const ZamView* view, int layer) const;
  void installViewHook(ZamManagerViewHook* hook);
  void removeViewHook(ZamManagerViewHook* hook);
  // The switch of the hooks' contentsChanged notification (on at start).
  static bool getNotify();
  static void setNotify(bool flag);

  // Drawing.
  void draw(int layer, ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* region,
            const ZamRegion* clip);
  void draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* region, const ZamRegion* clip);
  void drawView(ZamManagerView& record, const ZamRegion* region, const ZamRegion* clip);
  virtual void eraseRegion(ZamManagerView& record, const ZamRegion& region);
  virtual void reDrawView(ZamManagerView& record, bool erase, const ZamRegion* region);
  virtual void reDraw(ZamView* view, bool erase, const ZamRegion* region);
  // Every view, whole.
  void reDraw();
  // Redraws each rectangle of the region through a bitmap of its own.
  void reDrawRegionThroughBitmap(ZamManagerView& record, const ZamRegion& region);
  // The view area a record draws on.
  ZamRect viewArea(const ZamManagerView& record) const;

  // Redraw batches.
  void initReDraws();
  void invalidateRegion(ZamGraphic* object);
  void invalidateRegion(const ZamRect& rect);
  void reDrawViews(bool erase = true);
  void reDraw(ZamGraphic* object);
  void reDraw(const std::vector<ZamGraphic*>& objects, bool erase);
  int getReDrawLevel() const { return reDrawLevel_; }
  // While set, a batch erases and lets the changed objects draw themselves.
  void setDeferredReDraw(bool flag) { deferred_ = flag; }
  void addDeferred(ZamGraphic* object) { deferredObjects_.push_back(object); }

  virtual void contentsChanged();
  virtual void viewResized(ZamView*) {}
  virtual void afterDrawLayers(ZamAbstractPort*) {}

  // Layers.
  int getNumLayers() const { return int(layers_.size()) - 1; }
  ZamManagerLayer* getLayerObject(int layer) const;
  ZamManagerLayer* getSelectionLayer() const { return layers_.back().get(); }
  // Grows to at least count user layers; never shrinks.
  void setNumLayers(int count);
  bool isLayerVisible(int layer) const;
  void setLayerVisible(int layer, bool flag);
  bool isLayerSelectable(int layer) const;
  void setLayerSelectable(int layer, bool flag);
  virtual void deleteLayer(int layer, bool destroy, bool redraw);
  virtual void deleteAll(bool destroy, bool redraw);

  // Objects. Layer -1 means the top user layer; a higher one than exists
  // adds layers. The manager owns what it accepts.
  virtual void addObject(ZamGraphic* object, bool redraw, int layer = -1);
  virtual void addObject(const char* name, ZamGraphic* object, bool redraw, int layer = -1);
  virtual void removeObject(ZamGraphic* object, bool redraw, bool destroy);
  // The objects of one user layer, or of all of them, bottom layer first.
  std::vector<ZamGraphic*> getObjects(int layer) const;
  std::vector<ZamGraphic*> getObjects() const;
  std::size_t getCardinal() const;
  bool setObjectName(ZamGraphic* object, const char* name);
  ZamGraphic* getObject(const char* name) const;
  // -1, with an error, for an object of another holder.
  int getLayer(const ZamGraphic* object) const;
  bool isManaged(const ZamGraphic* object) const;
  ZamManagerObjectRecord* getObjectRecord(const ZamGraphic* object, const char* operation = nullptr) const;
  virtual ZamManagerObjectRecord* makeObjectRecord(int layer);
  virtual void detachObject(ZamGraphic* object, bool fromLayer, bool destroySelection);
  bool isVisible(const ZamGraphic* object) const;
  void setVisible(ZamGraphic* object, bool visible, bool redraw);
  virtual bool isSelectable(const ZamGraphic* object) const;
  virtual void setSelectable(ZamGraphic* object, bool flag);
  void raiseObject(ZamGraphic* object, bool redraw);
  void lowerObject(ZamGraphic* object, bool redraw);
  // The topmost shown object under a view point, or none.
  virtual ZamGraphic* lastContains(const ZamPoint& point, const ZamManagerView& record) const;
  ZamGraphic* lastContains(const ZamPoint& point, const ZamView* view) const;
  void applyToLayer(int layer, ZamObjectFunction function, void* argument);
  void applyInRect(ZamObjectFunction function, void* argument, const ZamRect& rect, const ZamTransformer* transformer);
  ZamManagerObjectInteractor* getObjectInteractor(const ZamGraphic* object) const;
  void setObjectInteractor(ZamGraphic* object, ZamManagerObjectInteractor* interactor);
  void setRemovalCallback(ZamRemovalCallback callback) { removalCallback_ = callback; }
  ZamGraphic* getGrabObject() const { return grab_; }
  void setGrabObject(ZamGraphic* object) { grab_ = object; }

  // Changes of objects, kept right in the views and the layers' index.
  virtual void beginApply(ZamGraphic* object, bool redraw);
  virtual void endApply(ZamGraphic* object, bool redraw);
  virtual void applyToObject(ZamGraphic* object, ZamObjectFunction function, void* argument, bool redraw);
  virtual void doApplyToObject(ZamGraphic* object, ZamObjectFunction function, void* argument, bool redraw);
  virtual void applyToObjects(const std::vector<ZamGraphic*>& objects, ZamObjectFunction function, void* argument,
                              bool redraw);
  virtual void doApplyToObjects(const std::vector<ZamGraphic*>& objects, ZamObjectFunction function, void* argument,
                                bool redraw);
  // Calls the function once for a whole layer.
  virtual void applyToObjects(int layer, void (*function)(ZamManager*, void*), void* argument, bool redraw);
  virtual void translateObject(ZamGraphic* object, std::int32_t dx, std::int32_t dy, bool redraw);
  virtual void reshapeObject(ZamGraphic* object, const ZamRect& rect, bool redraw);

  // Selection.
  void select(ZamGraphic* object, bool redraw) { setSelected(object, true, redraw); }
  void deSelect(ZamGraphic* object, bool redraw) { setSelected(object, false, redraw); }
  virtual void setSelected(ZamGraphic* object, bool selected, bool redraw);
  bool isSelected(const ZamGraphic* object) const { return getSelection(object) != nullptr; }
  ZamGraphic* getSelection(const ZamGraphic* object) const;
  std::vector<ZamGraphic*> getSelections() const;
  std::vector<ZamGraphic*> getSelectedObjects() const;
  void deSelectAll(bool redraw);
  virtual void deleteSelections(bool redraw);
  void setSelectionFactory(ZamSelectionFactory factory) { selectionFactory_ = factory; }
  void addSelectionHook(ZamManagerSelectionHook* hook);
  void removeSelectionHook(ZamManagerSelectionHook* hook);

  // Undo history.
  bool isRecording() const { return recording_; }
  void setRecording(bool flag) { recording_ = flag; }
  virtual void addCommand(ZamManagerCommand* command);
  // Both ring the bell when there is nothing to do.
  virtual bool unDo();
  virtual bool repeat();
  ZamManagerCommandHistory& history() { return *history_; }

  // Editing of the selection.
  virtual ZamGraphicSet* makeGroup(const std::vector<ZamGraphic*>& objects);
  virtual void unGroup(ZamGraphic* group, bool record);
  virtual void duplicate(std::int32_t dx, std::int32_t dy);
  virtual void align(int alignment, bool redraw);
  virtual void stackObjectsVertically(std::int32_t spacing, bool redraw);
  virtual void stackObjectsHorizontally(std::int32_t spacing, bool redraw);
  virtual void sameWidth(bool redraw);
  virtual void sameHeight(bool redraw);
  virtual void moveSelection(std::int32_t dx, std::int32_t dy, const ZamManagerView& record);

  // Smart sets: named groups of this manager's objects, their members known
  // by the composed names. The manager keeps a set added until it is
  // removed or its last member leaves the manager (which deletes it).
  // False, with an error, for a set without a name or with a member of
  // another holder; members not yet here join the top user layer.
  virtual bool addSmartSet(ZamSmartSet* set, bool redraw);
  // The members take their own names back; the set is the caller's again.
  virtual void removeSmartSet(ZamSmartSet* set);
  // A copy of the set and of its members, moved by (dx, dy), each in its
  // source's layer, with its interactor, selected in its place.
  virtual ZamSmartSet* duplicateSmartSet(ZamSmartSet* set, std::int32_t dx, std::int32_t dy);
  const std::vector<ZamSmartSet*>& getSmartSets() const { return smartSets_; }
  // Mirrors the selected objects (16, 32 or 64), with a command each.
  void symmetry(int direction, bool redraw);
  // Puts each selected object, in its layer, into a graphic that shows it
  // through a transformer of its own.
  void wrapSelection();
  // Fits the view's transformer to the contents.
  void fitTransformerToContents(ZamView* view, bool keepAspect, bool redraw);
  // The union of the boxes of the user layers shown in the view.
  ZamRect contentsBox(const ZamView* view) const;

  // Events.
  virtual bool handleEvent(ZamEvent& event, ZamView* view);
  virtual bool handleAccelerator(ZamEvent& event, const ZamManagerView& record);
  virtual bool shortCut(ZamEvent& event, ZamView* view);
  virtual bool dispatchToObjects(ZamEvent& event, ZamView* view);
  virtual void installDefaultAccelerators();
  // Replaces the action of a record of the same type and key whose
  // modifiers are any (0x8000) or these; else appends a record.
  void addAccelerator(ZamManagerAction action, std::uint32_t type, std::uint16_t key, std::uint16_t modifiers,
                      std::int32_t argument);
  std::size_t getAcceleratorCount() const { return accelerators_.size(); }
  // The keyboard handling when no accelerator takes an event: the object
  // whose mnemonic the key is, else the one a panel around binds to it.
  virtual bool defaultShortCut(ZamEvent& event, ZamView* view);

  // Files and the clipboard.
  virtual std::unique_ptr<ZamManagerInputFile> createInputFile(std::istream& in);
  virtual std::unique_ptr<ZamManagerOutput> createOutputFile(std::ostream& out);
  virtual void save(std::ostream& out);
  virtual bool readFile(const char* name);
  virtual bool read(std::istream& in);
  // The selected objects as the text of a file without manager sections.
  virtual std::string copyToText();
  virtual std::string cutToText();
  // Reads the objects of the text, moves them to the view point and
  // selects them.
  virtual void pasteText(const std::string& text, const ZamPoint& point, ZamView* view);

 protected:
  ZamManagerLayer* layerOf(const ZamGraphic* object) const;
  bool offerToObject(ZamGraphic* object, ZamEvent& event, ZamView* view);
  void openSelectionChange();
  void closeSelectionChange();
  void drawSelectionNow(ZamGraphic* selection, ZamGraphic* object);
  void freeApplyRecord(ZamGraphic* object);
  // Moves the object's box to (x, y), with a reshape command when recording.
  void moveObjectTo(ZamGraphic* object, std::int32_t x, std::int32_t y, bool redraw);
  void stackObjects(bool vertically, std::int32_t spacing, bool redraw);
  void sameSize(bool width, bool redraw);
  int getLayerOf(const ZamGraphic* object) const;
  // The commands that refer to an object (or a member of it) that is
  // about to be deleted forget it.
  void forgetObject(const ZamGraphic* object);
  void destroyObject(ZamGraphic* object);
  // The selection layer's slot is the last one.
  int selectionSlot() const { return int(layers_.size()) - 1; }
  bool layerShownIn(const ZamManagerView& record, int slot) const;
  ZamBitmap* makeBitmap(ZamView* view, std::uint32_t width, std::uint32_t height);
  void releaseBitmap(ZamView* view, ZamBitmap* bitmap);
  // Tells the display's input context which view shows the objects (none: no view).
  void tellInputMethod(ZamView* view);
  // Whether the object is shown in the view (its layer visible there).
  virtual bool shownIn(const ZamManagerView& record, ZamGraphic* object) const;

  ZamDisplay* display_;
  ZamManagerGraphicHolder holder_;
  std::vector<std::unique_ptr<ZamManagerView>> views_;
  std::vector<std::unique_ptr<ZamManagerLayer>> layers_;
  ZamPalette* ghostPalette_ = nullptr;
  ZamPalette* palette_ = nullptr;
  bool modified_ = false;
  std::unique_ptr<ZamManagerBitmapFactory> bitmapFactory_;
  std::string name_;
  bool hasName_ = false;
  int reDrawLevel_ = 0;
  bool deferred_ = false;
  std::vector<ZamGraphic*> deferredObjects_;
  bool autoScroll_ = true;
  bool cleaning_ = false;
  std::unique_ptr<ZamManagerCommandHistory> history_;
  bool recording_ = true;
  std::map<std::string, ZamGraphic*> names_;
  std::vector<std::unique_ptr<ZamManagerAccelerator>> accelerators_;
  ZamRemovalCallback removalCallback_ = nullptr;
  ZamSelectionFactory selectionFactory_ = nullptr;
  ZamGraphic* grab_ = nullptr;
  bool applying_ = false;
  int selectionNesting_ = 0;
  std::vector<ZamManagerSelectionHook*> selectionHooks_;
  // The selected objects in the order they were selected.
  std::vector<ZamGraphic*> selected_;
  ZamPalette* defaultPalette_ = nullptr;
  std::vector<ZamSmartSet*> smartSets_;

 private:
  // A member of a set of this manager leaves it; a set left empty goes.
  void leaveSmartSet(ZamGraphic* object);
  // The copy of an object joins the manager moved by (dx, dy), in the
  // source's layer, with its interactor, selected in its place; false, with
  // the operation's warning, when the source is not here.
  bool addDuplicate(ZamGraphic* source, ZamGraphic* copy, std::int32_t dx, std::int32_t dy, bool redraw,
                    const char* operation);
  static void onExpose(ZamView* view, struct ZamEvent* event, void* argument);
  static void onInput(ZamView* view, struct ZamEvent* event, void* argument);
  static void onResize(ZamView* view, const ZamRect* frame, void* argument);
  static void onDestroy(ZamView* view, void* argument);
  void exposed(ZamManagerView& record, const ZamRect& rect);
  void resized(ZamManagerView& record);
};

// Registers the classes of the manager module (once).
void ZamManagerModuleInit();

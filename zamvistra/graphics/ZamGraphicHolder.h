// The one channel between a graphic and the container that shows it: the
// redraw bookkeeping, visibility, names, and the application's callback
// functions registered by name.
#pragma once

#include "zamvistra/display/support/ZamList.h"

#include <cstdint>
#include <functional>
#include <istream>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class ZamBitmap;
class ZamCursor;
class ZamDisplay;
class ZamGraphic;
class ZamGuideAttachment;
class ZamGuideHandler;
class ZamManager;
class ZamOutputFile;
class ZamPalette;
class ZamRegion;
class ZamScriptContext;
struct ZamEvent;
struct ZamPoint;
struct ZamRect;
class ZamSymbol;
class ZamTransformer;
class ZamValueInterface;
class ZamView;
class ZamViewInteractor;

using ZamCallbackFunction = void (*)(ZamGraphic* graphic, ZamWord data);
using ZamObjectFunction = void (*)(ZamGraphic* graphic, void* argument);

class ZamGraphicHolder {
 public:
  ZamGraphicHolder();
  virtual ~ZamGraphicHolder();
  ZamGraphicHolder(const ZamGraphicHolder&) = delete;
  ZamGraphicHolder& operator=(const ZamGraphicHolder&) = delete;

  // The object that shows the graphics (a container), or none.
  virtual ZamValueInterface* getContainer() = 0;
  // The manager that shows the graphics, or none.
  virtual ZamManager* getManager() const { return nullptr; }
  virtual bool isContainerHolder() const = 0;
  virtual ZamDisplay* getDisplay() const = 0;
  virtual ZamPalette* getPalette() const = 0;
  // The view the graphics are shown in.
  virtual ZamView* getView() const = 0;
  virtual const ZamTransformer* getTransformer() const = 0;
  // The off-screen bitmap the owner draws through, or none.
  virtual ZamBitmap* getBitmap() const = 0;
  // The view's rectangle on the screen.
  virtual void getGlobalBBox(ZamRect& rect) const = 0;

  // Keyboard focus and grab: only owners that manage a focus (containers
  // of gadgets) do something; the others answer none or false.
  virtual void focusNext(bool) {}
  virtual void focusPrevious(bool) {}
  virtual void focusFirst() {}
  virtual void focusLast() {}
  virtual void allowFocus(bool) {}
  virtual bool isFocusAllowed() const { return false; }
  virtual ZamGraphic* getFocus() const { return nullptr; }
  virtual void setFocus(ZamGraphic*, bool) {}
  virtual void setGrab(ZamGraphic*) {}
  virtual void removeGrab() {}
  // The gadget that takes the keys now, and one that is going away.
  virtual void setCurrentGadget(ZamGraphic*) {}
  virtual void gadgetDeleted(ZamGraphic*) {}
  // The view captures the pointer (with a cursor while it does), or lets it go.
  virtual void grabPointer(ZamCursor* cursor) = 0;
  virtual void ungrabPointer() = 0;
  virtual void handleInput(ZamEvent& event) = 0;

  // Redraws: in a batch (erased), everything, or at once.
  virtual void reDrawRegion(const ZamRegion& region) = 0;
  virtual void reDrawAll() = 0;
  virtual void reDrawRegionNow(const ZamRegion& region) = 0;
  virtual void reDrawRect(const ZamRect& rect) = 0;
  // The object's box through the transformer, redrawn at once.
  virtual void reDrawObject(ZamGraphic* graphic) = 0;
  virtual void invalidateRegion(const ZamRect& rect) = 0;

  // Objects.
  // Gives the object a record that ties it to this holder, unless it has one.
  virtual void attachObject(ZamGraphic* graphic) = 0;
  // The interactor a gadget takes its events through; none, with a
  // warning, for a graphic that is no gadget.
  virtual ZamViewInteractor* getHGadgetInteractor(ZamGraphic* graphic) = 0;
  // The view interactor the object's panel names, or none.
  virtual ZamViewInteractor* getObjectInteractor(ZamGraphic* graphic) = 0;
  virtual const char* getObjectName(ZamGraphic* graphic);
  virtual std::vector<ZamGraphic*> getObjects() const = 0;
  virtual void addObject(const char* name, ZamGraphic* graphic, bool redraw) = 0;
  virtual void addObject(ZamGraphic* graphic, bool redraw) = 0;
  // Gives the object back to the caller.
  virtual void removeObject(ZamGraphic* graphic, bool redraw) = 0;
  // Moves the object's box corner to the point, redrawn in a batch.
  virtual void moveObject(ZamGraphic* graphic, const ZamPoint& point, bool redraw);
  virtual void translateObject(ZamGraphic* graphic, std::int32_t dx, std::int32_t dy, bool redraw);
  virtual void raiseObject(ZamGraphic* graphic, bool redraw) = 0;
  virtual void lowerObject(ZamGraphic* graphic, bool redraw) = 0;
  // When set, getBitmap answers none.
  void setNoBitmap(bool flag) { noBitmap_ = flag; }
  bool getNoBitmap() const { return noBitmap_; }
  // Visible: the holder record's bit 0; an object without record is visible.
  virtual bool isVisible(ZamGraphic* graphic);
  virtual void setVisible(ZamGraphic* graphic, bool visible, bool redraw) = 0;
  // Calls function(graphic, argument) inside the redraw bookkeeping.
  virtual void applyToObject(ZamGraphic* graphic, ZamObjectFunction function, void* argument, bool redraw) = 0;
  virtual void initReDraws() = 0;
  virtual void invalidate(ZamGraphic* graphic) = 0;
  virtual void reDraw() = 0;
  virtual ZamGraphic* getObject(const char* name) = 0;
  // Moves and resizes the object onto the rectangle, redrawn in a batch.
  virtual void reshapeObject(ZamGraphic* graphic, const ZamRect& rect, bool redraw);
  virtual void setObjectName(ZamGraphic* graphic, const char* name);

  // The holder above this one (a panel inside another panel), or none.
  ZamGraphicHolder* getParent() const { return parent_; }
  // A parent whose chain leads back to this holder is refused (the holder
  // is left without parent), so that walking the chain always ends.
  void setParent(ZamGraphicHolder* parent);
  int getScriptsAllowed() const { return scriptsAllowed_; }
  void setScriptsAllowed(int word) { scriptsAllowed_ = word; }
  // Whether the scripts read from a panel file are loaded at once.
  bool getLoadFlag() const { return loadFlag_; }
  void setLoadFlag(bool flag) { loadFlag_ = flag; }
  // Whether this holder and every one above it allow scripts.
  bool scriptsAllowedInChain() const;

  // Script contexts, one per language; none for a null language when no
  // language is registered.
  ZamScriptContext* getScriptContext(ZamSymbol* language) const;
  // Made on first use: a language's own context when the language is
  // loaded, else a plain one that keeps the scripts.
  ZamScriptContext* getOrCreateScriptContext(ZamSymbol* language);
  // Writes every context's saved scripts, in the order the contexts came.
  void forEachScriptContext(ZamOutputFile& output);

  // The application's functions, by callback name (a later one replaces).
  void registerCallback(const char* name, ZamCallbackFunction function);
  // A function found makes this holder the current callback holder.
  ZamCallbackFunction getCallback(const char* name) const;
  // Calls the object's callbacks of the type with no current callback
  // holder before or after.
  static void callObjectCallback(ZamSymbol* type, ZamGraphic* object);

  // Guides and attachments: the layout kept on a resize. Directions are
  // 32 (horizontal) and 64 (vertical).
  void attach(ZamGraphic* object, std::uint32_t direction, std::int32_t beforeWeight, std::int32_t objectWeight,
              std::int32_t afterWeight, int startGuide, int endGuide);
  ZamGuideAttachment* getAttachment(const ZamGraphic* object, std::uint32_t direction) const;
  void refreshAttachment(const ZamGraphic* object, std::uint32_t direction);
  void resetGuides(std::int32_t width, std::int32_t height);
  void clearGuides();
  void removeAttachments(const ZamGraphic* object);
  virtual int addGuide(std::uint32_t direction, std::int32_t position, std::int32_t weight, std::int32_t limit);
  virtual int removeGuide(std::uint32_t direction, int index);
  int getGuideCount(std::uint32_t direction) const;
  ZamGuideHandler* getGuideHandler(std::uint32_t direction) const;
  // The horizontal then the vertical handler, as the panel files hold them;
  // false, with the fault's text and the guides unchanged, on a fault.
  bool readGuides(std::istream& in, const std::function<ZamGraphic*(std::int32_t)>& lookup, std::string& fault);
  void writeGuides(std::ostream& out, const std::function<int(const ZamGraphic*)>& numbering) const;
  // Whether the guides say more than one plain guide each.
  bool hasLayout() const;
  // Applies the guides to the new size of the owner (the old one creating
  // the handlers that are still missing).
  void resize(const ZamRect& newRect, std::int32_t oldWidth, std::int32_t oldHeight);

  // Attachment properties: one side's type (1 fixed distance, 2
  // proportional, 3 fixed distance and proportional rest; 0 removes) and,
  // for types 1 and 3, its distance. Sides: 1 left, 2 right, 4 top,
  // 8 bottom, 32 width, 64 height (these two have no distance).
  static void attachNamed(ZamGraphic* object, int side, int type, std::int32_t delta);
  static int getAttachmentType(const ZamGraphic* object, int side);
  static std::int32_t getAttachmentDelta(const ZamGraphic* object, int side);
  // The sides an object entry's flags announce (16 left, 32 top, 64 right,
  // 128 bottom, 0x100 width, 0x200 height), each a type and perhaps a
  // distance; false when the stream failed.
  static bool readAttachments(ZamGraphic* object, std::uint32_t flags, std::istream& in);
  // The box an object takes in an owner scaled by (sx, sy) to the size
  // (width, height); true when it differs from the old box.
  static bool placeByAttachments(const ZamGraphic* object, float sx, float sy, std::int32_t width, std::int32_t height,
                                 ZamRect& box);

  const std::string& getFileName() const { return fileName_; }
  const std::string& getPathName() const { return pathName_; }
  void setFileName(const char* name) { fileName_ = name ? name : ""; }
  void setPathName(const char* name) { pathName_ = name ? name : ""; }

 protected:
  // The view interactor of a gadget; none, with the warning, for another graphic.
  static ZamViewInteractor* gadgetInteractorOf(ZamGraphic* graphic, const char* warning);

 private:
  std::unique_ptr<ZamGuideHandler>& handlerFor(std::uint32_t direction);

  bool noBitmap_ = false;
  ZamGraphicHolder* parent_ = nullptr;
  std::unique_ptr<ZamGuideHandler> vertical_;
  std::unique_ptr<ZamGuideHandler> horizontal_;
  int scriptsAllowed_ = 1;
  bool loadFlag_ = true;
  std::vector<std::pair<ZamSymbol*, std::unique_ptr<ZamScriptContext>>> scriptContexts_;
  std::map<std::string, ZamCallbackFunction> callbacks_;
  std::string fileName_;
  std::string pathName_;
};

// The holder whose registered function is being called, for the function
// to reach the panel that called it; none outside such a call.
ZamGraphicHolder* ZamGetCurrentCallbackHolder();

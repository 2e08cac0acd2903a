// The one channel between a graphic and the container that shows it: the
// redraw bookkeeping, visibility, names, and the application's callback
// functions registered by name.
#pragma once

#include "zamvistra/display/ZamList.h"

#include <cstdint>
#include <functional>
#include <istream>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class ZamGraphic;
class ZamGuideAttachment;
class ZamGuideHandler;
class ZamOutputFile;
class ZamScriptContext;
struct ZamRect;
class ZamSymbol;
class ZamValueInterface;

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
  void reshapeObject(ZamGraphic* graphic, const ZamRect& rect, bool redraw);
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

 private:
  std::unique_ptr<ZamGuideHandler>& handlerFor(std::uint32_t direction);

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

// The one channel between a graphic and the container that shows it: the
// redraw bookkeeping, visibility, names, and the application's callback
// functions registered by name.
#pragma once

#include "zamvistra/display/ZamList.h"

#include <map>
#include <string>

class ZamGraphic;
class ZamValueInterface;

using ZamCallbackFunction = void (*)(ZamGraphic* graphic, ZamWord data);
using ZamObjectFunction = void (*)(ZamGraphic* graphic, void* argument);

class ZamGraphicHolder {
 public:
  ZamGraphicHolder() = default;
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
  virtual void setObjectName(ZamGraphic* graphic, const char* name);

  // The holder above this one (a panel inside another panel), or none.
  ZamGraphicHolder* getParent() const { return parent_; }
  void setParent(ZamGraphicHolder* parent) { parent_ = parent; }
  int getScriptsAllowed() const { return scriptsAllowed_; }
  void setScriptsAllowed(int word) { scriptsAllowed_ = word; }

  // The application's functions, by callback name (a later one replaces).
  void registerCallback(const char* name, ZamCallbackFunction function);
  ZamCallbackFunction getCallback(const char* name) const;

  const std::string& getFileName() const { return fileName_; }
  const std::string& getPathName() const { return pathName_; }
  void setFileName(const char* name) { fileName_ = name ? name : ""; }
  void setPathName(const char* name) { pathName_ = name ? name : ""; }

 private:
  ZamGraphicHolder* parent_ = nullptr;
  int scriptsAllowed_ = 1;
  std::map<std::string, ZamCallbackFunction> callbacks_;
  std::string fileName_;
  std::string pathName_;
};

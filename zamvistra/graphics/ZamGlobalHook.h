// Hooks an application (a builder, a test recorder) installs to hear of the
// callbacks the toolkit runs, and to take named callbacks itself. None is
// installed unless the application installs one.
#pragma once

#include "zamvistra/display/support/ZamList.h"

class ZamGraphic;
class ZamGraphicHolder;
class ZamScriptContext;
class ZamSymbol;
class ZamValueInterface;

class ZamGlobalHook {
 public:
  ZamGlobalHook() = default;
  ZamGlobalHook(const ZamGlobalHook&) = delete;
  ZamGlobalHook& operator=(const ZamGlobalHook&) = delete;
  virtual ~ZamGlobalHook() = default;

  // The object whose callback is about to run, with its class name.
  virtual void setCurrentObject(ZamSymbol* className, ZamGraphic* object);
  // Around one callback of the current object: it starts, the callback is
  // called with its data, it has ended.
  virtual void startCallback() {}
  virtual void callCallback(ZamGraphic* object, ZamWord data);
  virtual void endCallback() {}

  ZamSymbol* getCurrentClass() const { return class_; }
  ZamGraphic* getCurrentObject() const { return object_; }

 private:
  ZamSymbol* class_ = nullptr;
  ZamGraphic* object_ = nullptr;
};

// The installed notification hook, or none. The caller keeps ownership.
ZamGlobalHook* ZamGetNotificationHook();
void ZamSetNotificationHook(ZamGlobalHook* hook);

// Takes a named callback in the holder's stead: true when it took it.
using ZamCallbackHook = bool (*)(ZamGraphicHolder* holder, ZamGraphic* graphic, ZamSymbol* name, ZamWord data);
// Offers the named callback to the installed hook; false without one.
bool ZamCallCallbackHook(ZamGraphicHolder* holder, ZamGraphic* graphic, ZamSymbol* name, ZamWord data);
// Installs the hook (none removes it); answers the previous one.
ZamCallbackHook ZamSetCallbackHook(ZamCallbackHook hook);

// Runs the "OnLoad" function of a panel's script context with the panel;
// the language's own code installs it.
using ZamOnLoadHook = int (*)(ZamScriptContext* context, ZamValueInterface* panel);
// 0 without an installed hook.
int ZamCallOnLoadHook(ZamScriptContext* context, ZamValueInterface* panel);
ZamOnLoadHook ZamSetOnLoadHook(ZamOnLoadHook hook);

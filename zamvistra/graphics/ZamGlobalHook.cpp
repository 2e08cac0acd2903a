/*
 * Keeps the installed hooks in three pointers shared by the whole program, all null at the start.
 * The calling functions test for null and answer false or 0, so toolkit code can call them without
 * asking first. The function hook setters answer the previous hook, which lets an installer
 * restore it or pass calls on.
 */
#include "zamvistra/graphics/ZamGlobalHook.h"

namespace {

ZamGlobalHook* notificationHook = nullptr;
ZamCallbackHook callbackHook = nullptr;
ZamOnLoadHook onLoadHook = nullptr;

}  // namespace

void ZamGlobalHook::setCurrentObject(ZamSymbol* className, ZamGraphic* object) {
  class_ = className;
  object_ = object;
}

void ZamGlobalHook::callCallback(ZamGraphic*, ZamWord) {}

ZamGlobalHook* ZamGetNotificationHook() { return notificationHook; }
void ZamSetNotificationHook(ZamGlobalHook* hook) { notificationHook = hook; }

bool ZamCallCallbackHook(ZamGraphicHolder* holder, ZamGraphic* graphic, ZamSymbol* name, ZamWord data) {
  return callbackHook != nullptr && callbackHook(holder, graphic, name, data);
}

ZamCallbackHook ZamSetCallbackHook(ZamCallbackHook hook) {
  ZamCallbackHook previous = callbackHook;
  callbackHook = hook;
  return previous;
}

int ZamCallOnLoadHook(ZamScriptContext* context, ZamValueInterface* panel) {
  return onLoadHook != nullptr ? onLoadHook(context, panel) : 0;
}

ZamOnLoadHook ZamSetOnLoadHook(ZamOnLoadHook hook) {
  ZamOnLoadHook previous = onLoadHook;
  onLoadHook = hook;
  return previous;
}

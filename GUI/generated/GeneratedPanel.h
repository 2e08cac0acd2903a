#pragma once
// What every generated panel base shares: its default rectangle from the panel table,
// the reading of its panel file, the trampolines that carry a gadget's callback to the
// panel that holds the gadget, and the default handlers. A generated base declares and
// defines its handlers with the macros below over its callback list of PanelTable.h.

#include "GUI/generated/PanelTable.h"
#include "zamvistra/display/drawing/ZamRect.h"
#include "zamvistra/graphics/ZamGraphicHolder.h"

class ZamContainer;
class ZamGadgetContainer;
class ZamGraphic;
class ZamView;

// The rectangle given, else 0, 0 and the table's size of the class.
ZamRect panelRectangle(const char* className, const ZamRect* rect);

// Reads the panel file "<class name>.zam" into the container (along the display's path
// and among the embedded data blocks), the program's panel classes registered first; a
// failure is reported by the toolkit.
void readPanelFile(ZamContainer* container, const char* className);

// A resizable window of that class is kept at least at its table size, the size its panel
// file is laid out for: smaller, its gadgets would run into each other.
void keepPanelSize(ZamView* window, const char* className);

// A panel of that class given a size other than its table size: its gadgets are placed
// by their attachments as after a resize from the table size, so that those that follow
// the panel's width or height reach across it from the start.
void fitPanelToSize(ZamGadgetContainer* panel, const char* className);

// The panel of that class whose callback is being called, or none.
template <typename Panel>
Panel* callbackPanel() {
  ZamGraphicHolder* holder = ZamGetCurrentCallbackHolder();
  return holder != nullptr ? dynamic_cast<Panel*>(holder->getContainer()) : nullptr;
}

// The default handler's message: " <class of the graphic> : <callback> method ...".
void showDefaultHandlerText(ZamGraphic* graphic, const char* callback);

// Declarations inside the class: one virtual handler and one trampoline per callback.
#define HLV_DECLARE_HANDLER(name, kind) virtual void name(ZamGraphic* graphic);
#define HLV_DECLARE_TRAMPOLINE(name, kind) static void name##Called(ZamGraphic* graphic, ZamWord data);

// Definitions in the class's source, with HLV_PANEL_CLASS defined as the class.
#define HLV_DEFAULT_print(name) showDefaultHandlerText(graphic, #name)
#define HLV_DEFAULT_refresh(name) \
  (void)graphic;                  \
  refreshTable()
#define HLV_DEFAULT_help(name)              \
  if (helpPageName() != nullptr) {          \
    openHelpPage(helpPageName());           \
  } else {                                  \
    showDefaultHandlerText(graphic, #name); \
  }
#define HLV_DEFINE_HANDLER(name, kind)                                          \
  void HLV_PANEL_CLASS::name(ZamGraphic* graphic) { HLV_DEFAULT_##kind(name); } \
  void HLV_PANEL_CLASS::name##Called(ZamGraphic* graphic, ZamWord) {            \
    if (auto* panel = callbackPanel<HLV_PANEL_CLASS>()) panel->name(graphic);   \
  }
#define HLV_REGISTER_CALLBACK(name, kind) getHolder()->registerCallback(#name, name##Called);

#pragma once
// The generated base of the panel "GMainPanel.zam", a window of its own: it reads its panel file and
// binds the panel's callbacks to the virtual handlers below, which a subclass overrides.

#include "GUI/generated/GeneratedPanel.h"
#include "zamvistra/gadgets/ZamGadgetContainer.h"

class GMainPanel : public ZamGadgetContainer {
 public:
  explicit GMainPanel(ZamDisplay* display, const char* name = "GMainPanel", const char* title = "",
                      const ZamRect* rect = nullptr, bool accelerators = false, bool visible = false,
                      std::uint32_t windowFlags = 0, plat::WindowHandle owner = 0);

  HLV_GMAINPANEL_CALLBACKS(HLV_DECLARE_HANDLER)
 protected:
  // Reads the panel file and registers the callbacks, in the table's order.
  void initialize();

 private:
  HLV_GMAINPANEL_CALLBACKS(HLV_DECLARE_TRAMPOLINE)
};

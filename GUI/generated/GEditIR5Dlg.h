#pragma once
// The generated base of the panel "GEditIR5Dlg.zam", a dialog: it reads its panel file and
// binds the panel's callbacks to the virtual handlers below, which a subclass overrides.

#include "GUI/generated/GeneratedPanel.h"
#include "zamvistra/gadgets/dialogs/ZamDialog.h"

class GEditIR5Dlg : public ZamDialog {
 public:
  explicit GEditIR5Dlg(ZamDisplay* display, const char* name = "GEditIR5Dlg", const char* title = "",
                       const ZamRect* rect = nullptr, bool visible = false, std::uint32_t windowFlags = 0,
                       plat::WindowHandle owner = 0);

  HLV_GEDITIR5DLG_CALLBACKS(HLV_DECLARE_HANDLER)
 protected:
  // Reads the panel file and registers the callbacks, in the table's order.
  void initialize();

 private:
  HLV_GEDITIR5DLG_CALLBACKS(HLV_DECLARE_TRAMPOLINE)
};

#pragma once
// The generated base of the panel "GProgress.zam", a dialog: it reads its panel file and
// binds the panel's callbacks to the virtual handlers below, which a subclass overrides.

#include "GUI/generated/GeneratedPanel.h"
#include "zamvistra/gadgets/dialogs/ZamDialog.h"

class GProgress : public ZamDialog {
 public:
  explicit GProgress(ZamDisplay* display, const char* name = "GProgress", const char* title = "",
                     const ZamRect* rect = nullptr, bool visible = false, std::uint32_t windowFlags = 0,
                     plat::WindowHandle owner = 0);

  HLV_GPROGRESS_CALLBACKS(HLV_DECLARE_HANDLER)
 protected:
  // Reads the panel file and registers the callbacks, in the table's order.
  void initialize();

 private:
  HLV_GPROGRESS_CALLBACKS(HLV_DECLARE_TRAMPOLINE)
};

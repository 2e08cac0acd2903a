#pragma once
// The generated base of the panel "GEditDlg.zam", a dialog: it reads its panel file and
// binds the panel's callbacks to the virtual handlers below, which a subclass overrides.

#include "GUI/generated/GeneratedPanel.h"
#include "zamvistra/gadgets/dialogs/ZamDialog.h"

class GEditDlg : public ZamDialog {
 public:
  explicit GEditDlg(ZamDisplay* display, const char* name = "GEditDlg", const char* title = "",
                    const ZamRect* rect = nullptr, bool visible = false, std::uint32_t windowFlags = 0,
                    plat::WindowHandle owner = 0);

  HLV_GEDITDLG_CALLBACKS(HLV_DECLARE_HANDLER)
  // The help page that the window's "Aide" button opens, as its F1 key does; none shows
  // the default message.
  virtual const char* helpPageName() const { return nullptr; }

 protected:
  // Reads the panel file and registers the callbacks, in the table's order.
  void initialize();

 private:
  HLV_GEDITDLG_CALLBACKS(HLV_DECLARE_TRAMPOLINE)
};

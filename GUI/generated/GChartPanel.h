#pragma once
// The generated base of the panel "GChartPanel.zam", a window of its own: it reads its panel file and
// binds the panel's callbacks to the virtual handlers below, which a subclass overrides.

#include "GUI/generated/GeneratedPanel.h"
#include "zamvistra/gadgets/ZamGadgetContainer.h"

class GChartPanel : public ZamGadgetContainer {
 public:
  explicit GChartPanel(ZamDisplay* display, const char* name = "GChartPanel", const char* title = "",
                       const ZamRect* rect = nullptr, bool accelerators = false, bool visible = false,
                       std::uint32_t windowFlags = 0, plat::WindowHandle owner = 0);

  HLV_GCHARTPANEL_CALLBACKS(HLV_DECLARE_HANDLER)
  // What the probability and the frequency-or-hour choices do unless a subclass binds
  // them otherwise: the results table is made again.
  virtual void refreshTable() {}

 protected:
  // Reads the panel file and registers the callbacks, in the table's order.
  void initialize();

 private:
  HLV_GCHARTPANEL_CALLBACKS(HLV_DECLARE_TRAMPOLINE)
};

#pragma once
// The generated base of the panel "GPrintChartPanel.zam", a window of its own: it reads its panel file and
// binds the panel's callbacks to the virtual handlers below, which a subclass overrides.

#include "GUI/generated/GeneratedPanel.h"
#include "zamvistra/gadgets/ZamGadgetContainer.h"

class GPrintChartPanel : public ZamGadgetContainer {
 public:
  explicit GPrintChartPanel(ZamDisplay* display, const char* name = "GPrintChartPanel", const char* title = "",
                            const ZamRect* rect = nullptr, bool accelerators = false, bool visible = false,
                            std::uint32_t windowFlags = 0, plat::WindowHandle owner = 0);

 protected:
  // Reads the panel file and registers the callbacks, in the table's order.
  void initialize();
};

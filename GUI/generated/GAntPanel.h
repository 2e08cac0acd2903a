#pragma once
// The generated base of the panel "GAntPanel.zam", a container placed inside a parent view: it reads its panel file and
// binds the panel's callbacks to the virtual handlers below, which a subclass overrides.

#include "GUI/generated/GeneratedPanel.h"
#include "zamvistra/gadgets/ZamGadgetContainer.h"

class GAntPanel : public ZamGadgetContainer {
 public:
  explicit GAntPanel(ZamAbstractView* parent, const ZamRect* rect = nullptr, bool visible = true,
                     bool accelerators = false);

 protected:
  // Reads the panel file and registers the callbacks, in the table's order.
  void initialize();
};

// The view interactor "Popup" that every popup menu shares: hands a menu
// the events of its window. The dialogue of a shown menu runs its submenu,
// highlight and activation steps through the interactor that the menu's
// holder keeps for it, so a panel can take them over with a subclass.
#pragma once

#include "zamvistra/gadgets/ZamGadgetInteractor.h"

#include <cstdint>

class ZamMenuItem;
class ZamPopupMenu;

class ZamPopupInteractor : public ZamGadgetInteractor {
 public:
  bool handleEvent(ZamGraphic* object, ZamEvent& event, ZamContainer* container,
                   const ZamTransformer* transformer) override;
  const char* getName() const override { return "Popup"; }

  // Each runs the menu's own operation of the same kind.
  virtual void openSubMenu(ZamPopupMenu* menu, std::uint16_t index);
  virtual void closeSubMenu(ZamPopupMenu* menu, std::uint16_t index);
  virtual void activateSelected(ZamPopupMenu* menu);
  virtual bool isSelectable(ZamPopupMenu* menu, const ZamMenuItem* item);
  virtual std::int32_t selectNext(ZamPopupMenu* menu);
  virtual std::int32_t selectPrevious(ZamPopupMenu* menu);

  // The one shared instance.
  static ZamViewInteractor* instance();
  // The interactor of this kind that the menu's holder keeps for it, else
  // the shared one (whose operations are the menu's own).
  static ZamPopupInteractor* of(ZamPopupMenu* menu);
};

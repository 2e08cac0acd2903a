// The borderless top-level window that shows one popup menu as its only
// object. It never takes the activation; the menu gets every event of the
// window through its interactor. Deleting the window leaves the menu alive.
#pragma once

#include "zamvistra/graphics/ZamContainer.h"

class ZamPopupMenu;

class ZamPopupMenuWindow : public ZamContainer {
 public:
  static constexpr std::uint32_t kWindowFlags = ZamViewPopup | ZamViewFixedSize | ZamViewNoActivate;
  static constexpr const char* kName = "ZamPopupMenu";

  // The owner's window stays under the menu.
  ZamPopupMenuWindow(ZamPopupMenu* menu, plat::WindowHandle owner);
  ~ZamPopupMenuWindow() override;

  void handleInput(ZamEvent& event) override;
  ZamPopupMenu* getMenu() const { return menu_; }

 private:
  ZamPopupMenu* menu_;
};

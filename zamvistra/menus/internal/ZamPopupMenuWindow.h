// The top-level window that shows one popup menu as its only object: the
// borderless window of a shown popup menu, which never takes the
// activation, or the titled window of a torn-off copy, which owns its copy.
// The menu gets every event of the window through its interactor.
#pragma once

#include "zamvistra/graphics/ZamContainer.h"

#include <memory>
#include <vector>

class ZamPopupMenu;
class ZamTimer;

class ZamPopupMenuWindow : public ZamContainer {
 public:
  static constexpr std::uint32_t kWindowFlags = ZamViewPopup | ZamViewFixedSize | ZamViewNoActivate;
  static constexpr std::uint32_t kTearOffFlags = ZamViewFixedSize;
  static constexpr const char* kName = "ZamPopupMenu";

  // The window of a popup menu; the owner's window stays under it.
  ZamPopupMenuWindow(ZamPopupMenu* menu, plat::WindowHandle owner);
  // The window of a torn-off copy, which it takes.
  ZamPopupMenuWindow(ZamPopupMenu* copy, const char* title);
  // A popup menu's window leaves its menu alive; a torn-off window deletes its copy.
  ~ZamPopupMenuWindow() override;

  void handleInput(ZamEvent& event) override;
  int close() override;
  ZamPopupMenu* getMenu() const { return menu_; }
  bool isTearOff() const { return tearOff_; }

  // Deletes the window now, or once the event it handles is done.
  static void dispose(ZamContainer* window);
  // The torn-off copies on the screen.
  static std::vector<ZamPopupMenu*>& tornOffCopies();

 private:
  // Hides the window, parts it from the menu it was torn from and
  // deletes it from a timer.
  void disposeLater();
  void detachCopy();
  static void disposeExpired(ZamTimer* timer, void* argument);

  ZamPopupMenu* menu_;
  bool tearOff_ = false;
  int handling_ = 0;
  std::unique_ptr<ZamTimer> disposal_;
};

// A top-level panel that is shown, answered and hidden: it runs a modal
// loop until "apply" or "cancel" hides it, keeps its right and bottom
// edges on the screen when shown, and presses its default button on
// Return. Every dialog of the toolkit and of the program derives from it.
#pragma once

#include "zamvistra/gadgets/ZamGadgetContainer.h"

class ZamButton;

class ZamDialog : public ZamGadgetContainer {
 public:
  static constexpr std::uint16_t kReturnKey = 0xFF0D;
  static constexpr std::uint16_t kEscapeKey = 0xFF1B;

  ZamDialog(ZamDisplay* display, const char* name, const char* title, const ZamRect& rect, std::uint32_t windowFlags,
            plat::WindowHandle parentWindow = 0);
  ~ZamDialog() override;

  ZamClassInfo* getClassInfo() override;

  void show() override;
  void hide() override;
  void handleInput(ZamEvent& event) override;
  void viewResized(const ZamRect& rect) override;
  void reDraw(const ZamRegion* region = nullptr) override;

  virtual bool handleKeyDown(ZamEvent& event);
  virtual bool handleKeyUp(ZamEvent& event);
  virtual void apply();
  virtual void cancel();
  // Runs the modal loop until the dialog is hidden; under the scripted
  // answers the next answer of the queue stands in for the user.
  virtual void wait(int a, int b);

  // Shows the dialog and waits: true unless it was cancelled.
  bool get(int a = 0, int b = 0);
  bool isCanceled() const { return canceled_; }
  ZamButton* getDefaultButton() const { return defaultButton_; }
  void setDefaultButton(ZamButton* button, bool redraw);
  // The dialog that holds a gadget, or none.
  static ZamDialog* of(ZamGraphic* gadget);

 protected:
  void objectAdded(ZamGraphic* object) override;
  void detachObject(ZamGraphic* object) override;
  // The area of the default button's frame (empty without one).
  ZamRect defaultFrameArea() const;

 private:
  static void applyCallback(ZamGraphic* gadget, ZamWord data);
  static void cancelCallback(ZamGraphic* gadget, ZamWord data);
  static void buttonFocused(ZamGraphic* gadget, ZamWord data);
  static int windowClosed(ZamView* view, void* argument);
  void waitScripted();

  ZamButton* defaultButton_ = nullptr;
  ZamButton* keyPressed_ = nullptr;
  bool canceled_ = false;
};

// Views with callbacks, titles, sizes and modality: top views (top-level
// windows) and child views (windows inside another view).
#pragma once

#include "zamvistra/display/support/ZamSerial.h"
#include "zamvistra/display/views/ZamAbstractView.h"

#include <memory>
#include <string>
#include <vector>

using ZamExposeCallback = void (*)(ZamView* view, ZamEvent* event, void* argument);
using ZamInputCallback = void (*)(ZamView* view, ZamEvent* event, void* argument);
using ZamResizeCallback = void (*)(ZamView* view, const ZamRect* frame, void* argument);
using ZamCloseCallback = int (*)(ZamView* view, void* argument);
using ZamDestroyCallback = void (*)(ZamView* view, void* argument);

// Style flags of top views.
constexpr std::uint32_t ZamViewPopup = 0x002;
constexpr std::uint32_t ZamViewFixedSize = 0x004;
constexpr std::uint32_t ZamViewNoActivate = 0x010;
constexpr std::uint32_t ZamViewToolWindow = 0x020;
constexpr std::uint32_t ZamViewNoSystemMenu = 0x040;
constexpr std::uint32_t ZamViewCloseDisabled = 0x080;
constexpr std::uint32_t ZamViewNoMinimize = 0x100;
constexpr std::uint32_t ZamViewNoMaximize = 0x200;
constexpr std::uint32_t ZamViewMdiChild = 0x2000;

// Told of top-level resizes and closes before the view's callbacks.
using ZamViewHook = void (*)(ZamView* view, int what);
void ZamSetViewHook(ZamViewHook hook);

class ZamView : public ZamAbstractView {
 public:
  // A child view inside the parent.
  ZamView(ZamAbstractView* parent, const ZamRect& rect, bool visible);
  // A top view.
  ZamView(ZamDisplay* display, const char* name, const char* title, const ZamRect& rect, bool visible);
  ZamView(ZamDisplay* display, const char* name, const char* title, const ZamRect& rect, std::uint32_t styleFlags,
          bool visible, plat::WindowHandle parentWindow);
  ~ZamView() override;

  ZamView* asView() override { return this; }
  void queryValue(ZamValue& value) override;
  bool applyValue(ZamValue& value) override;
  bool getValueDescriptor(ZamValue& value) override;
  ZamClassInfo* getClassInfo() override;
  // The class's own properties, one row each; its class record lists them.
  static const ZamPropertyTable<ZamView>& propertyTable();

  virtual void setName(const char* name);
  const char* getName() override { return name_.c_str(); }
  virtual void addExposeCallback(ZamExposeCallback callback, void* argument);
  virtual void addInputCallback(ZamInputCallback callback, void* argument);
  virtual void addResizeCallback(ZamResizeCallback callback, void* argument);
  virtual void addCloseCallback(ZamCloseCallback callback, void* argument);
  virtual void addDestroyCallback(ZamDestroyCallback callback, void* argument);
  virtual void removeExposeCallback(ZamExposeCallback callback);
  virtual void removeInputCallback(ZamInputCallback callback);
  virtual void removeResizeCallback(ZamResizeCallback callback);
  virtual void removeCloseCallback(ZamCloseCallback callback);
  virtual void removeDestroyCallback(ZamDestroyCallback callback);
  void destroyCallbacks() override;
  virtual void setTitle(const char* title);
  const char* getTitle() const { return title_.c_str(); }
  bool isIconified() override;
  void iconify();
  // The icon of a top view, made of a bitmap and a monochrome mask of its
  // size (white where it is transparent); without a mask, the bitmap made
  // monochrome serves. False, with an error and the icon unchanged, when
  // they do not fit.
  bool iconBitmap(ZamBitmap* bitmap, ZamBitmap* mask = nullptr);
  bool hasBitmapIcon() const { return bitmapIcon_; }
  // Runs a nested loop while the view is shown (or modal); false when the
  // view is no top view, is already modal, was destroyed in the loop, or a
  // system-modal view was hidden in the state mode.
  virtual bool showModal(bool systemModal);
  int getModalState() const { return modal_; }
  // Another program destroyed the top view's window, or took it off the screen: the view
  // is closed as its close button closes it, its close callbacks able to read why; a
  // modal view that its close leaves shown ends its loop all the same, as cancelled.
  void closeLostWindow(plat::ScreenLoss how);
  // While the close callbacks of a view whose window left the screen run: how it left;
  // none otherwise.
  plat::ScreenLoss screenLoss() const { return screenLoss_; }

  void expose(ZamEvent& event) override;
  void input(ZamEvent& event) override;
  void resizeNotify(const ZamRect& rect) override;
  int close() override;
  void hide() override;
  void show() override;
  void refreshTitle() override;
  void resize(std::uint32_t width, std::uint32_t height) override;
  void moveResize(const ZamRect& rect) override;

  void setMinimumSize(std::uint32_t width, std::uint32_t height);
  void setMaximumSize(std::uint32_t width, std::uint32_t height);
  std::uint32_t getMinimumWidth() const { return minWidth_; }
  std::uint32_t getMinimumHeight() const { return minHeight_; }
  std::uint32_t getMaximumWidth() const { return maxWidth_; }
  std::uint32_t getMaximumHeight() const { return maxHeight_; }
  bool isVisible() const { return visible_; }
  void setVisibleFlag(bool flag) { visible_ = flag; }
  void setFitsFirstChild(bool flag) { fitsFirstChild_ = flag; }
  bool fitsFirstChild() const { return fitsFirstChild_; }
  std::uint32_t getStyleFlags() const { return style_; }

  // Placement of top views; anchors 1, 2, 4, 8 as documented per operation.
  void moveToView(ZamView* reference, int anchor, int dx, int dy, bool keepOnScreen);
  void moveToMouse(int anchor, int dx, int dy, bool keepOnScreen);
  void moveToScreen(int anchor, int dx, int dy, bool keepOnScreen);
  void ensureInScreen(int marginX, int marginY);

  // Shows the top views waiting to be shown (the event loop's first step).
  static void showPendingViews();

 protected:
  std::uint32_t styleFlags() const override { return style_; }

 private:
  template <typename F>
  struct Callback {
    F function;
    void* argument;
    // Tells the entry from a later one of the same function and argument.
    std::uint64_t serial = ZamNextSerial();
  };
  // Calls call(entry) for each entry of the list as it stood that no call
  // before took off; false once a call deleted the view.
  template <typename F, typename Call>
  bool callListed(std::vector<Callback<F>> ZamView::*list, Call call);
  void initTop(ZamDisplay* display, const char* name, const char* title, const ZamRect& rect, std::uint32_t styleFlags,
               bool visible, plat::WindowHandle parentWindow);
  // A document window inside the frame's client window.
  void initDocument(ZamView* frame, const std::string& title, const ZamRect& rect, bool visible);
  void setDefaultName(const char* name);
  void clampToLimits(std::uint32_t& width, std::uint32_t& height) const;
  void moveTopTo(int x, int y, bool keepOnScreen);
  template <typename F>
  static void removeFrom(std::vector<Callback<F>>& list, F function);

  std::string name_;
  std::vector<Callback<ZamExposeCallback>> expose_;
  std::vector<Callback<ZamInputCallback>> input_;
  std::vector<Callback<ZamCloseCallback>> close_;
  std::vector<Callback<ZamResizeCallback>> resize_;
  std::vector<Callback<ZamDestroyCallback>> destroy_;
  bool fitsFirstChild_ = false;
  bool visible_ = false;
  std::string title_;
  int modal_ = 0;
  plat::ScreenLoss screenLoss_ = plat::ScreenLoss::kNone;
  std::uint32_t minWidth_ = 5, minHeight_ = 5;
  std::uint32_t maxWidth_ = 32000, maxHeight_ = 32000;
  std::uint32_t style_ = 0;
  bool destroyCallbacksCalled_ = false;
  // False once the view is deleted: a callback may delete it.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  bool bitmapIcon_ = false;
};

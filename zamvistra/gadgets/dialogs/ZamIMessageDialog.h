// The toolkit's ready-made message box: a dialog read from the panel file
// "zamvistra/message.zam" with a message label "title", an icon "bitmap",
// the buttons "apply" and "cancel" and a separator "line" (each may be
// missing). It grows with its message, whose long lines it breaks as the
// platform's box does to stay on the screen, keeps a lone button centred, follows
// the current look and closes as cancelled on Escape (pressed in it). Its icon is
// "question"; derived dialogs set "warning" or "error" in changeLook.
#pragma once

#include "platform/MessageLines.h"
#include "zamvistra/gadgets/dialogs/ZamDialog.h"

#include <string>

class ZamBitmap;
class ZamColor;
class ZamMessageLabel;

class ZamIMessageDialog : public ZamDialog {
 public:
  static constexpr const char* kPanelFile = "zamvistra/message.zam";

  // A null panel file reads the toolkit's own.
  ZamIMessageDialog(ZamDisplay* display, const char* message, const char* panelFile = nullptr, bool withCancel = false,
                    plat::WindowHandle parentWindow = 0);
  // The program's form: the toolkit's panel with its buttons relabelled
  // (none keeps a label); no cancel label leaves the cancel button out. The
  // box belongs to the window of the view it is transient for, and stays
  // above it.
  ZamIMessageDialog(ZamDisplay* display, const char* message, const char* applyLabel, const char* cancelLabel,
                    const ZamAbstractView* transientFor);
  ~ZamIMessageDialog() override;

  ZamClassInfo* getClassInfo() override;
  void setBackground(ZamColor* color) override;
  void show() override;
  bool handleKeyDown(ZamEvent& event) override;
  bool handleKeyUp(ZamEvent& event) override;
  // Applies the current look: the separator, the background, the icon.
  virtual void changeLook();

  void setMessage(const char* text);
  void setBitmap(ZamBitmap* bitmap);
  // The look's icon of that name ("windows/question" ...); none (reported)
  // when it can be neither found nor read.
  static ZamBitmap* getIcon(ZamDisplay* display, const char* name);

  std::uint32_t getBaseWidth() const { return baseWidth_; }
  std::uint32_t getBaseHeight() const { return baseHeight_; }

 protected:
  // The shared steps after the panel file: the lone button, the default
  // button, the sizes and the resize callback.
  void readPanel(const char* panelFile, bool withCancel);
  void applyLook();

 private:
  void layOut();
  plat::TextRoom textRoom(const ZamMessageLabel& title) const;
  static void resized(ZamView* view, const ZamRect* frame, void* argument);
  void placeObjects(std::uint32_t width);
  void reportMissingObjects(const std::string& file);

  std::uint32_t baseWidth_ = 0;
  std::uint32_t baseHeight_ = 0;
  std::uint32_t extraWidth_ = 0;
  std::uint32_t extraHeight_ = 0;
  int lookNumber_ = -1;
  bool lookApplied_ = false;
  // Escape was pressed in the box: its release cancels. The release of an Escape pressed
  // elsewhere (its press answered or closed another window) cancels nothing.
  bool escapePressed_ = false;
  // The background kept while the "windows" look is applied.
  ZamColor* savedBackground_ = nullptr;
};

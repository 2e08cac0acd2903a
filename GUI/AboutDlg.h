#pragma once
// The about box, also the splash of the start-up: the program's name and logos, a
// message label "Message" that tells what is being loaded, and the button "CloseBtn",
// left out when the box is made as the splash.

#include "GUI/generated/GAboutDlg.h"

class AboutDlg : public GAboutDlg {
 public:
  AboutDlg(ZamDisplay* display, const char* name, const char* title, int withButton, const ZamRect* rect = nullptr,
           bool visible = false, std::uint32_t windowFlags = 0, plat::WindowHandle owner = 0);

  // Without a button (flag 0) the box cannot be closed by the user: the splash.
  void setUp(int withButton);
  // The splash has no title bar, its contents keeping their size: a window manager
  // takes such a window for a splash, and frames and lists it as none.
  void dropTitleBar();
  // Sets the text of the "Message" label and shows it at once.
  void setMessage(const char* text);

  void onClose(ZamGraphic* graphic) override;

  // Its contents keep their places: a larger box would show them in a corner.
  static constexpr std::uint32_t kWindowFlags = ZamViewFixedSize | ZamViewNoMinimize | ZamViewNoMaximize;

 private:
  static void escapePressed(ZamContainer* container, ZamEvent& event, void* box);
};

#pragma once
// The program's print dialog: the pages go to a PDF file, which the user chooses with
// the toolkit's file browser in front of the window that prints, and then the paper's
// way round (portrait or landscape) in a question over that window. It serves the
// platform's print dialog for as long as it lives, unless another dialog is already
// installed (the one that came before is put back afterwards).

#include "platform/PrintDialog.h"
#include "platform/WindowSystem.h"

class ZamDisplay;
class ZamView;

class PrintFileChoice {
 public:
  PrintFileChoice(ZamDisplay* display, ZamView* owner);
  ~PrintFileChoice();
  PrintFileChoice(const PrintFileChoice&) = delete;
  PrintFileChoice& operator=(const PrintFileChoice&) = delete;

  // Lets the user choose the file, offered the one chosen last (a name without an
  // extension gets ".pdf", and the question whether to replace a file that is there is
  // about that name), then the orientation; false when the file choice is cancelled.
  // Without an owner window the orientation stays as it was.
  bool choose(plat::PrintSettings& settings);

 private:
  static bool serve(plat::PrintSettings& settings, void* argument);

  ZamDisplay* display_;
  ZamView* owner_;
  bool installed_ = false;
  plat::PrintDialogHandler previous_ = nullptr;
  void* previousArgument_ = nullptr;
};

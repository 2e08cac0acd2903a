#pragma once
// The program's print dialog: the pages go to a PDF file, which the user chooses with
// the toolkit's file browser, in front of the window that prints. It serves the
// platform's print dialog for as long as it lives, unless another dialog is already
// installed (the one that came before is put back afterwards).

#include "platform/PrintDialog.h"
#include "platform/WindowSystem.h"

#include <string>

class ZamDisplay;

class PrintFileChoice {
 public:
  PrintFileChoice(ZamDisplay* display, plat::WindowHandle owner);
  ~PrintFileChoice();
  PrintFileChoice(const PrintFileChoice&) = delete;
  PrintFileChoice& operator=(const PrintFileChoice&) = delete;

  // Lets the user choose the file, offered the one chosen last; a name without an
  // extension gets ".pdf". False when the choice is cancelled. The orientation stays.
  bool choose(plat::PrintSettings& settings);

  // The file chosen: ".pdf" added to a name that has no extension.
  static std::string pdfFileName(const std::string& chosen);

 private:
  static bool serve(plat::PrintSettings& settings, void* argument);

  ZamDisplay* display_;
  plat::WindowHandle owner_;
  bool installed_ = false;
  plat::PrintDialogHandler previous_ = nullptr;
  void* previousArgument_ = nullptr;
};

// The print dialog answered for the length of a test: the PDF file and the orientation
// chosen, or a cancel.
#pragma once

#include "platform/PrintDialog.h"

#include <fstream>
#include <iterator>
#include <string>

class PrintAnswer {
 public:
  PrintAnswer(std::string file, int orientation, bool accept)
      : file_(std::move(file)), orientation_(orientation), accept_(accept) {
    plat::setPrintDialogHandler(answer, this, &previous_, &previousArgument_);
  }
  ~PrintAnswer() { plat::setPrintDialogHandler(previous_, previousArgument_); }
  PrintAnswer(const PrintAnswer&) = delete;
  PrintAnswer& operator=(const PrintAnswer&) = delete;
  int calls = 0;

  // A file's whole content (empty when it cannot be read).
  static std::string contentOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // The pages of a PDF file written by the printer port.
  static int pageCount(const std::string& path) {
    const std::string pdf = contentOf(path);
    int pages = 0;
    for (std::size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1))
      if (pdf.compare(at, 12, "/Type /Pages") != 0) ++pages;
    return pages;
  }

 private:
  static bool answer(plat::PrintSettings& settings, void* self) {
    auto* me = static_cast<PrintAnswer*>(self);
    ++me->calls;
    settings.outputFile = me->file_;
    settings.orientation = me->orientation_;
    return me->accept_;
  }
  std::string file_;
  int orientation_;
  bool accept_;
  plat::PrintDialogHandler previous_ = nullptr;
  void* previousArgument_ = nullptr;
};

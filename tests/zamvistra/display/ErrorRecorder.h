// Catches the toolkit's errors and warnings for the length of one test.
#pragma once

#include "zamvistra/display/messages/ZamErrorHandler.h"

#include <string>
#include <vector>

class ErrorRecorder {
 public:
  ErrorRecorder() { ZamSetErrorHandler(new Handler(&lines)); }
  ~ErrorRecorder() { ZamSetErrorHandler(nullptr); }

  // "E:" before errors, "W:" before warnings.
  std::vector<std::string> lines;

 private:
  class Handler : public ZamErrorHandler {
   public:
    explicit Handler(std::vector<std::string>* lines) : lines_(lines) {}
    void error(const char* text) override { lines_->push_back(std::string("E:") + text); }
    void warning(const char* text) override { lines_->push_back(std::string("W:") + text); }

   private:
    std::vector<std::string>* lines_;
  };
};

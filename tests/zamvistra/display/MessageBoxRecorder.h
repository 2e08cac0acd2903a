// Catches the platform's message boxes for the length of one test.
#pragma once

#include "platform/MessageBox.h"

#include <string>
#include <vector>

class MessageBoxRecorder {
 public:
  struct Box {
    std::string text;
    std::string title;
    unsigned style;
  };

  // The handler found here is kept for the destructor to put back, so nested recorders must end in
  // the reverse order of their making.
  MessageBoxRecorder() { plat::setMessageBoxHandler(record, this, &previous_, &previousArgument_); }
  ~MessageBoxRecorder() { plat::setMessageBoxHandler(previous_, previousArgument_); }

  std::vector<Box> boxes;

 private:
  // Answers OK without a user, so the code that raised the box runs on.
  static int record(const std::string& text, const std::string& title, unsigned style, void* self) {
    static_cast<MessageBoxRecorder*>(self)->boxes.push_back({text, title, style});
    return plat::kMessageBoxAnswerOk;
  }
  plat::MessageBoxHandler previous_ = nullptr;
  void* previousArgument_ = nullptr;
};

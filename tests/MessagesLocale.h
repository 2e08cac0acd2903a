#pragma once
// The C library's messages as a user of a locale reads them (their language from
// LC_MESSAGES, their encoding from LC_CTYPE), for the life of the object; the program's
// own locale is put back afterwards. The set-up (tools/install-deps.sh) generates
// fr_FR.UTF-8 and fr_FR.ISO-8859-1.
#include <clocale>
#include <string>

class MessagesLocale {
 public:
  explicit MessagesLocale(const char* name)
      : messages_(std::setlocale(LC_MESSAGES, nullptr)), characters_(std::setlocale(LC_CTYPE, nullptr)) {
    ready_ = std::setlocale(LC_CTYPE, name) != nullptr && std::setlocale(LC_MESSAGES, name) != nullptr;
  }
  ~MessagesLocale() {
    std::setlocale(LC_MESSAGES, messages_.c_str());
    std::setlocale(LC_CTYPE, characters_.c_str());
  }
  MessagesLocale(const MessagesLocale&) = delete;
  MessagesLocale& operator=(const MessagesLocale&) = delete;
  // False when the machine lacks the locale.
  bool ready() const { return ready_; }

 private:
  std::string messages_;
  std::string characters_;
  bool ready_ = false;
};

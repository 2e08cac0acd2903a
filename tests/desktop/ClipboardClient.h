// Another program of the desktop exchanging text with the program through the
// CLIPBOARD selection, as any X program does: on a connection and a window of
// its own. It can own the selection (and answer for it from a thread of its
// own, since the program waits for the answer) or ask its owner for the text.
#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <thread>

struct _XDisplay;

class ClipboardClient {
 public:
  explicit ClipboardClient(const std::string& displayName);
  ~ClipboardClient();
  ClipboardClient(const ClipboardClient&) = delete;
  ClipboardClient& operator=(const ClipboardClient&) = delete;

  bool ready() const { return display_ != nullptr; }

  // Takes the selection, at the server's time, with a UTF-8 text, and answers
  // requests for TARGETS and UTF8_STRING until destroyed; false when the
  // selection could not be taken (or the server's time was not had) within the
  // bound of a step.
  bool own(const std::string& utf8);
  // How many requests it answered with its text.
  int given() const { return given_; }
  // Whether the server told it that another program took the selection.
  bool lost() const { return lost_; }

  // What an owner answered: the type of the property (TARGETS: "ATOM") and its
  // bytes, or for a list of atoms their names, each followed by a blank.
  struct Answer {
    bool refused = false;
    std::string type;
    std::string text;
  };
  // Asks the owner for the selection in a form (a target's name).
  void ask(const char* target);
  // The owner's answer once it came, read from the client's window.
  std::optional<Answer> answer();

 private:
  void serve(const std::string& utf8);
  unsigned long serverTime(_XDisplay* display, unsigned long window);

  std::string displayName_;
  _XDisplay* display_ = nullptr;  // the asking side's
  unsigned long window_ = 0;
  std::thread owner_;
  std::atomic<bool> stop_{false};
  std::atomic<int> owned_{0};  // 0: not yet known, 1: taken, -1: refused
  std::atomic<int> given_{0};
  std::atomic<bool> lost_{false};
};

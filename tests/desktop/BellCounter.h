// The bell of the desktop as the user hears it: the server tells every client that
// asks (the keyboard extension's bell notice) each time a program rings it, so a test
// counts the bells rung since it began listening.
#pragma once

#include <string>

struct _XDisplay;

class BellCounter {
 public:
  explicit BellCounter(const std::string& displayName);
  ~BellCounter();
  BellCounter(const BellCounter&) = delete;
  BellCounter& operator=(const BellCounter&) = delete;

  // Whether the server's keyboard extension tells of bells.
  bool ready() const { return display_ != nullptr && eventBase_ >= 0; }
  // The bells rung since the counter was made, as far as the server told so far
  // (it tells of a bell once the program's request to ring it reached it).
  int rung();

 private:
  _XDisplay* display_ = nullptr;
  int eventBase_ = -1;
  int count_ = 0;
};

// The desktop's clipboard: the X CLIPBOARD selection, which every program of
// the display shares. A copy makes the program the selection's owner, through a
// window of its own that is never shown, and the program answers the other
// programs' requests for the text (X11SelectionText says in which forms) until
// another program takes the selection. A paste reads the program's own text
// while it owns the selection, else asks the owner and waits a while for it,
// each request answered on a window of its own that goes once it is read.
#pragma once

#include "platform/ClipboardText.h"
#include "platform/Clock.h"

#include <cstdint>
#include <optional>
#include <string>

struct _XDisplay;
union _XEvent;

namespace plat {

class X11Clipboard {
 public:
  // The waits for other programs' answers run on the clock given (none: the
  // system's steady clock).
  explicit X11Clipboard(_XDisplay* display, Clock* clock = nullptr);
  ~X11Clipboard();
  X11Clipboard(const X11Clipboard&) = delete;
  X11Clipboard& operator=(const X11Clipboard&) = delete;

  // Makes the program the owner of the selection, holding the text (CR LF
  // line ends, the program's characters).
  void put(const std::string& text);
  // The selection's text in the program's form; none when no program owns
  // the selection, its owner has no text to give, has given none a second
  // after the paste began or after the last part of a text it hands on in
  // parts (however many forms were asked for), or gives more than a clipboard
  // text may hold, which the answer then tells.
  ClipboardText text();
  // Takes an event of the selection's traffic (a request for the text, the
  // selection taken by another program); false for any other event.
  bool take(const _XEvent& event);

  // The longest text read from or given to another program, in bytes.
  static constexpr long kLongestText = 1 << 20;
  // How long a paste waits for the owner's answers, in milliseconds: one
  // deadline for the whole paste, whichever forms it asks for, put off by
  // each part of a text handed on in parts.
  static constexpr int kAnswerWaitMs = 1000;
  // How long a paste may last however its parts keep coming, in milliseconds:
  // an owner whose text in parts never ends is given up.
  static constexpr int kLongestPasteMs = 10000;
  // The most forms one request for several (MULTIPLE) may ask for.
  static constexpr long kMostForms = 64;

 private:
  enum class Answer { kText, kRefused, kTooLong, kSilent };
  // What the requestor window's property held, read up to a room in bytes
  // and deleted.
  struct Part {
    unsigned long type = 0;  // none when there was no property
    int format = 0;
    std::string bytes;       // its 8-bit items read
    unsigned long size = 0;  // all its bytes
  };
  unsigned long hiddenWindow(unsigned long parent);
  Answer ask(unsigned long target, std::string& text);
  Answer askOn(unsigned long target, std::string& text);
  // Waits until the clock's time given for an event of the type on the
  // window that the test accepts; false when none came, or one came too late:
  // read once that time had come.
  template <typename Accept>
  bool awaitEvent(unsigned long window, int type, std::uint64_t untilMs, _XEvent& event, Accept accept);
  Answer readAnswer(std::string& text);
  Answer readParts(std::string& text);
  Part readPart(long room);
  bool isText(const Part& part) const;
  std::string programText(unsigned long type, const std::string& bytes) const;
  unsigned long serverTime();
  void answer(const _XEvent& request);
  // Puts the text in the form asked for (or the list of forms) in the
  // requestor's property; false when the form is not served.
  bool convert(unsigned long requestor, unsigned long target, unsigned long property);
  // Several forms at once (MULTIPLE): the requestor's property lists pairs of
  // a form and a property; each form not given has its property set to none.
  bool convertEach(unsigned long requestor, unsigned long property);

  _XDisplay* display_;
  SteadyClock steadyClock_;
  Clock* clock_;
  unsigned long window_ = 0;
  unsigned long requestor_ = 0;  // the window of the request under way
  unsigned long clipboard_ = 0, targets_ = 0, timestamp_ = 0, multiple_ = 0, atomPair_ = 0, utf8String_ = 0, incr_ = 0,
                transfer_ = 0;
  bool owned_ = false;
  unsigned long ownedSince_ = 0;  // the server time the selection was taken
  std::string text_;
  // The paste's deadline, and the time past which no part puts it off.
  std::uint64_t untilMs_ = 0, lastMs_ = 0;
};

}  // namespace plat

// The desktop's clipboard against other programs that answer badly, late or not at all,
// on a bare X server of its own: a paste gives the text of an owner that answers well, in
// one piece or in parts, and nothing of one that answers with something else or after the
// paste's second; a request for the program's text from a window that went away meanwhile
// harms nothing. The paste's waits run on a clock of the test's, which only the owners
// move: a slow machine makes no answer late.
#include "platform/x11/X11Clipboard.h"

#include "desktop/XDesktop.h"

#include <gtest/gtest.h>

// After GoogleTest: Xlib's macros clash with its names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

// How long another client of the clipboard tests may take to answer (an owner's requests read,
// a text's parts all taken): on two loaded cores a wait took 8.3 s, so a step of a desktop test
// bounds it, as it does every wait on the server.
constexpr int kAnswerMs = XDesktop::kStepMs;

using plat::X11Clipboard;

int letErrorsPass(Display*, XErrorEvent*) { return 0; }

// The clipboard's clock: it stands still but where an owner moves it, to answer late. A
// paste that waited for something that never comes would wait for ever on it; after
// kRescue of real time the clock jumps an hour ahead instead, so that such a paste ends
// and its test fails, saying so.
class OwnersClock : public plat::Clock {
 public:
  static constexpr std::chrono::seconds kRescue{30};
  std::uint64_t nowMs() override {
    if (std::chrono::steady_clock::now() - since_ > kRescue) {
      rescued_ = true;
      return moved_ + 3600 * 1000;
    }
    return moved_;
  }
  // Called from an owner's thread.
  void advance(std::uint64_t ms) { moved_ += ms; }
  std::uint64_t moved() const { return moved_; }
  // A new paste: the rescue counts from now.
  void restart() { since_ = std::chrono::steady_clock::now(); }
  bool rescued() const { return rescued_; }

 private:
  std::atomic<std::uint64_t> moved_{0};
  std::chrono::steady_clock::time_point since_ = std::chrono::steady_clock::now();
  bool rescued_ = false;
};

// Another program owning the CLIPBOARD, answering each request as it is told, from a
// thread and a connection of its own; it counts the requests it was sent. Every other
// event of its connection goes to what follows the answers, when there is such.
class Owner {
 public:
  using Answering = std::function<void(Display*, const XSelectionRequestEvent&)>;
  using Following = std::function<void(Display*, const XEvent&)>;
  Owner(const std::string& displayName, Answering answering, Following following = nullptr) {
    thread_ = std::thread([this, displayName, answering, following] { serve(displayName, answering, following); });
    std::unique_lock<std::mutex> lock(mutex_);
    started_.wait_for(lock, std::chrono::seconds(10), [this] { return state_ != kStarting; });
  }
  ~Owner() {
    stop_ = true;
    thread_.join();
  }
  // It owns the selection (false: it could not within 10 s).
  bool ready() {
    std::lock_guard<std::mutex> lock(mutex_);
    return state_ == kOwning;
  }
  int requests() const { return requests_; }
  // Waits until the owner read every request the program's connection made so far: what
  // the program sends it after them comes after them (false: not within kAnswerMs).
  bool caughtUp(Display* program) {
    const int marks = marks_;
    XEvent mark{};
    mark.xclient.type = ClientMessage;
    mark.xclient.window = window_;
    mark.xclient.message_type = XInternAtom(program, "MARK", False);
    mark.xclient.format = 32;
    XSendEvent(program, window_, False, NoEventMask, &mark);
    XFlush(program);
    return XDesktop::waitFor([&] { return marks_ > marks; }, kAnswerMs);
  }

 private:
  enum State { kStarting, kOwning, kFailed };
  void serve(const std::string& displayName, const Answering& answering, const Following& following) {
    Display* display = XOpenDisplay(displayName.c_str());
    if (display != nullptr) {
      window_ = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
      const Atom clipboard = XInternAtom(display, "CLIPBOARD", False);
      XSetSelectionOwner(display, clipboard, window_, CurrentTime);
      tell(XGetSelectionOwner(display, clipboard) == window_ ? kOwning : kFailed);
    } else {
      tell(kFailed);
      return;
    }
    while (!stop_) {
      while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == ClientMessage && event.xclient.window == window_) {
          ++marks_;
        } else if (event.type != SelectionRequest) {
          if (following) following(display, event);
        } else {
          ++requests_;
          answering(display, event.xselectionrequest);
        }
        XFlush(display);
      }
      pollfd descriptor{ConnectionNumber(display), POLLIN, 0};
      poll(&descriptor, 1, 20);
    }
    XCloseDisplay(display);
  }
  void tell(State state) {
    std::lock_guard<std::mutex> lock(mutex_);
    state_ = state;
    started_.notify_all();
  }

  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable started_;
  State state_ = kStarting;
  std::atomic<bool> stop_{false};
  std::atomic<int> requests_{0}, marks_{0};
  std::atomic<Window> window_{None};
};

// Tells the requestor that its property now holds the answer (or None: refused).
void notify(Display* display, const XSelectionRequestEvent& request, Atom property) {
  XEvent event{};
  event.xselection.type = SelectionNotify;
  event.xselection.requestor = request.requestor;
  event.xselection.selection = request.selection;
  event.xselection.target = request.target;
  event.xselection.property = property;
  event.xselection.time = request.time;
  XSendEvent(display, request.requestor, False, NoEventMask, &event);
}

// An answer of 8-bit items of a type.
Owner::Answering answeringWith(const char* type, std::string bytes) {
  return [type, bytes](Display* display, const XSelectionRequestEvent& request) {
    XChangeProperty(display, request.requestor, request.property, XInternAtom(display, type, False), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(bytes.data()), int(bytes.size()));
    notify(display, request, request.property);
  };
}

// An owner that hands its text on in parts (INCR), as the X conventions ask: it answers
// that the text comes in parts, then puts each part in the requestor's property once the
// requestor deleted what was there, the last part empty, and counts the transfers the
// requestor took to their end, the empty part deleted too. It gives UTF-8 and Latin-1
// alike, the same bytes. As many owners do, it hands each request its text in a transfer of
// its own, which goes on whatever became of the others: a deletion of a property is answered
// by each transfer into it, the one begun last first. Each part comes once the clock
// moved on by the time given; an endless owner sends its first part again and again. Its
// first transfer may stall a second before a part, given by its number from 1.
class PartsOwner {
 public:
  PartsOwner(std::string bytes, std::size_t partSize, OwnersClock& clock, std::uint64_t lateMs, bool endless,
             int stallBefore = 0)
      : bytes_(std::move(bytes)),
        partSize_(partSize),
        clock_(clock),
        lateMs_(lateMs),
        endless_(endless),
        stallBefore_(stallBefore) {}
  Owner::Answering answering() {
    return [this](Display* display, const XSelectionRequestEvent& request) { answer(display, request); };
  }
  Owner::Following following() {
    return [this](Display* display, const XEvent& event) { follow(display, event); };
  }
  int ended() const { return ended_; }

 private:
  struct Transfer {
    Window requestor;
    Atom property, type;
    bool first;
    int parts = 0;
    std::size_t sent = 0;
    bool emptySent = false, ended = false;
  };
  void answer(Display* display, const XSelectionRequestEvent& request) {
    if (request.target != XInternAtom(display, "UTF8_STRING", False) && request.target != XA_STRING) {
      notify(display, request, None);
      return;
    }
    transfers_.push_back({request.requestor, request.property, request.target, transfers_.empty()});
    XSelectInput(display, request.requestor, PropertyChangeMask);
    long size = long(bytes_.size());
    XChangeProperty(display, request.requestor, request.property, XInternAtom(display, "INCR", False), 32,
                    PropModeReplace, reinterpret_cast<unsigned char*>(&size), 1);
    notify(display, request, request.property);
  }
  // The requestor deleted the property: it took what was there.
  void follow(Display* display, const XEvent& event) {
    const XPropertyEvent& change = event.xproperty;
    if (event.type != PropertyNotify || change.state != PropertyDelete) return;
    for (auto transfer = transfers_.rbegin(); transfer != transfers_.rend(); ++transfer)
      if (!transfer->ended && transfer->requestor == change.window && transfer->property == change.atom)
        sendNext(display, *transfer);
  }
  void sendNext(Display* display, Transfer& transfer) {
    if (transfer.emptySent) {
      transfer.ended = true;
      ++ended_;
      return;
    }
    clock_.advance(lateMs_);
    ++transfer.parts;
    if (transfer.first && transfer.parts == stallBefore_) clock_.advance(X11Clipboard::kAnswerWaitMs);
    const std::string part = bytes_.substr(endless_ ? 0 : transfer.sent, partSize_);
    transfer.sent += part.size();
    transfer.emptySent = part.empty();
    XChangeProperty(display, transfer.requestor, transfer.property, transfer.type, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(part.data()), int(part.size()));
  }

  const std::string bytes_;
  const std::size_t partSize_;
  OwnersClock& clock_;
  const std::uint64_t lateMs_;
  const bool endless_;
  const int stallBefore_;
  std::vector<Transfer> transfers_;
  std::atomic<int> ended_{0};
};

class X11ClipboardTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    XDesktop::Options options;
    options.width = 320;
    options.height = 240;
    options.windowManager = false;
    server_ = new XDesktop(options);
  }
  static void TearDownTestSuite() {
    delete server_;
    server_ = nullptr;
  }
  void SetUp() override {
    ASSERT_TRUE(server_->ready()) << server_->failure();
    // As the X back end does: an error about a window gone is no reason to end.
    XSetErrorHandler(letErrorsPass);
    display_ = XOpenDisplay(server_->displayName().c_str());
    ASSERT_NE(display_, nullptr);
    clipboard_ = std::make_unique<X11Clipboard>(display_, &clock_);
  }
  void TearDown() override {
    clipboard_.reset();
    if (display_ != nullptr) XCloseDisplay(display_);
  }
  // The text pasted; the paste must not have waited for what never came. Whether the
  // clipboard said its text was too long goes to tooLong.
  std::optional<std::string> paste(bool* tooLong = nullptr) {
    clock_.restart();
    const plat::ClipboardText found = clipboard_->text();
    EXPECT_FALSE(clock_.rescued()) << "the paste waited " << OwnersClock::kRescue.count()
                                   << " s without its clock moving";
    if (tooLong != nullptr) *tooLong = found.tooLong;
    return found.text;
  }

  static XDesktop* server_;
  OwnersClock clock_;
  Display* display_ = nullptr;
  std::unique_ptr<X11Clipboard> clipboard_;
};

XDesktop* X11ClipboardTest::server_ = nullptr;

// What the paste did shows in the text it gave and the requests the owner was sent: one
// request answered, or refused and the other form asked for; an answer read after the
// paste's second is none, and no form is asked for after it. A text longer than a clipboard
// text may be, in every form given, is none that says so.
TEST_F(X11ClipboardTest, APasteTakesWhatAnOwnerGivesWellAndNothingOfAnythingElse) {
  const std::string tooLong(std::size_t(X11Clipboard::kLongestText) + 1, 'a');
  OwnersClock& clock = clock_;
  // An answer given once the clock has moved on by the time given.
  const auto late = [&clock](std::uint64_t ms, Owner::Answering answering) -> Owner::Answering {
    return [&clock, ms, answering](Display* display, const XSelectionRequestEvent& request) {
      clock.advance(ms);
      answering(display, request);
    };
  };
  const Owner::Answering refusing = [](Display* display, const XSelectionRequestEvent& request) {
    notify(display, request, None);
  };
  const auto latin1Only = [&](Owner::Answering refusal, Owner::Answering giving) -> Owner::Answering {
    return [refusal, giving](Display* display, const XSelectionRequestEvent& request) {
      if (request.target == XA_STRING)
        giving(display, request);
      else
        refusal(display, request);
    };
  };
  struct Case {
    const char* name;
    Owner::Answering answering;
    std::optional<std::string> pasted;
    int requests;
    bool tooLong = false;
  } cases[] = {
      {"UTF-8", answeringWith("UTF8_STRING", "N\xC3\xAEmes\n36,75"), "N\xEEmes\r\n36,75", 1},
      {"Latin-1 though UTF-8 was asked for", answeringWith("STRING", "N\xEEmes"), "N\xEEmes", 1},
      {"UTF-8 refused, Latin-1 given", latin1Only(refusing, answeringWith("STRING", "Lyon")), "Lyon", 2},
      {"another form", answeringWith("COMPOUND_TEXT", "Lyon"), std::nullopt, 2},
      {"items of 32 bits",
       [](Display* display, const XSelectionRequestEvent& request) {
         long items[2] = {0x41424344, 0x45464748};
         XChangeProperty(display, request.requestor, request.property, XInternAtom(display, "UTF8_STRING", False), 32,
                         PropModeReplace, reinterpret_cast<unsigned char*>(items), 2);
         notify(display, request, request.property);
       },
       std::nullopt, 2},
      {"a property never written",
       [](Display* display, const XSelectionRequestEvent& request) { notify(display, request, request.property); },
       std::nullopt, 2},
      {"longer than a clipboard text", answeringWith("UTF8_STRING", tooLong), std::nullopt, 2, true},
      {"too long in UTF-8, Latin-1 refused", latin1Only(answeringWith("UTF8_STRING", tooLong), refusing), std::nullopt,
       2, true},
      {"too long in UTF-8, Latin-1 given",
       latin1Only(answeringWith("UTF8_STRING", tooLong), answeringWith("STRING", "Lyon")), "Lyon", 2},
      {"refused in every form", refusing, std::nullopt, 2},
      {"UTF-8 given just within the second", late(999, answeringWith("UTF8_STRING", "Lyon")), "Lyon", 1},
      {"UTF-8 given after the second", late(1000, answeringWith("UTF8_STRING", "Lyon")), std::nullopt, 1},
      {"UTF-8 refused late, Latin-1 given later within the second",
       latin1Only(late(400, refusing), late(400, answeringWith("STRING", "Lyon"))), "Lyon", 2},
      {"UTF-8 refused late, Latin-1 given later after the second",
       latin1Only(late(600, refusing), late(600, answeringWith("STRING", "Lyon"))), std::nullopt, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Owner owner(server_->displayName(), c.answering);
    ASSERT_TRUE(owner.ready()) << "the owner could not take the clipboard";
    bool tooLong = !c.tooLong;
    EXPECT_EQ(paste(&tooLong), c.pasted);
    EXPECT_EQ(owner.requests(), c.requests);
    EXPECT_EQ(tooLong, c.tooLong);
  }
}

// A text handed on in parts is pasted whole up to the longest text, however many parts it
// comes in, each part putting the paste's deadline off by a second; the longest text and one
// byte more is refused, saying so. Pasted twice from the same owner, it gives the same both
// times: each transfer was taken to its end, so the owner answers the next paste. An owner
// that stops sending parts, or never ends its text, is given up, saying so when the text
// given up is already too long.
TEST_F(X11ClipboardTest, ATextInPartsIsPastedWholeUpToTheLongestText) {
  const std::size_t longest = std::size_t(X11Clipboard::kLongestText);
  std::string nimes, nimesPasted;
  for (int i = 0; i < 50000; ++i) {
    nimes += "N\xC3\xAEmes\n";
    nimesPasted += "N\xEEmes\r\n";
  }
  const struct Case {
    const char* name;
    std::string bytes;
    std::size_t partSize;
    std::uint64_t lateMs;
    bool endless;
    std::optional<std::string> pasted;
    bool tooLong;
    int requests;  // in each paste
    bool ended;    // the owner's transfers taken to their end
  } cases[] = {
      {"10 bytes", "Lyon\nNice\n", 4, 0, false, "Lyon\r\nNice\r\n", false, 1, true},
      // A part ends within the first "î".
      {"300 000 characters", nimes, 65536, 0, false, nimesPasted, false, 1, true},
      {"the longest text", std::string(longest, 'a'), 100000, 0, false, std::string(longest, 'a'), false, 1, true},
      {"a byte more than the longest text", std::string(longest + 1, 'a'), 100000, 0, false, std::nullopt, true, 2,
       true},
      {"three times the longest text", std::string(3 * longest, 'a'), 262144, 0, false, std::nullopt, true, 2, true},
      {"each part most of a second late", "Lyon\nNice\n", 2, 600, false, "Lyon\r\nNice\r\n", false, 1, true},
      {"each part a second late", "Lyon\nNice\n", 2, 1000, false, std::nullopt, false, 1, false},
      {"parts without end", "Lyon\n", 5, 100, true, std::nullopt, false, 1, false},
      {"parts without end past the longest text", std::string(262144, 'a'), 262144, 500, true, std::nullopt, true, 1,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PartsOwner parts(c.bytes, c.partSize, clock_, c.lateMs, c.endless);
    Owner owner(server_->displayName(), parts.answering(), parts.following());
    ASSERT_TRUE(owner.ready()) << "the owner could not take the clipboard";
    const std::uint64_t before = clock_.moved();
    for (int paste = 1; paste <= (c.ended ? 2 : 1); ++paste) {
      SCOPED_TRACE(paste);
      bool tooLong = !c.tooLong;
      EXPECT_EQ(this->paste(&tooLong), c.pasted);
      EXPECT_EQ(tooLong, c.tooLong);
      ASSERT_TRUE(owner.caughtUp(display_)) << "the owner read none of the program's events";
      EXPECT_EQ(owner.requests(), paste * c.requests);
    }
    // The requestor's deletion of the empty part reaches the owner a moment later.
    if (c.ended)
      EXPECT_TRUE(XDesktop::waitFor([&] { return parts.ended() == 2 * c.requests; }, kAnswerMs))
          << parts.ended() << " transfers ended";
    else
      EXPECT_LE(clock_.moved() - before, std::uint64_t(X11Clipboard::kLongestPasteMs));
  }
}

// The windows within the screen's windows: those a program keeps out of sight in its own.
std::size_t innerWindows(Display* display) {
  const auto children = [display](Window window) {
    Window root = None, parent = None;
    Window* list = nullptr;
    unsigned count = 0;
    std::vector<Window> found;
    if (XQueryTree(display, window, &root, &parent, &list, &count) && list != nullptr) {
      found.assign(list, list + count);
      XFree(list);
    }
    return found;
  };
  std::size_t inner = 0;
  for (Window top : children(DefaultRootWindow(display))) inner += children(top).size();
  return inner;
}

// An owner that stalls a second in the middle of a text in parts: the paste gives up, and
// what the owner still sends of that text reaches no later paste, which gives the text whole.
// Each paste's answer goes with the window it came to.
TEST_F(X11ClipboardTest, APasteGivenUpInTheMiddleOfATextInPartsLeavesNothingToTheNext) {
  std::string lines, pasted;
  for (int i = 1000; i < 1600; ++i) {
    lines += "Nice " + std::to_string(i) + "\n";
    pasted += "Nice " + std::to_string(i) + "\r\n";
  }
  PartsOwner parts(lines, 1000, clock_, 0, false, 4);
  Owner owner(server_->displayName(), parts.answering(), parts.following());
  ASSERT_TRUE(owner.ready()) << "the owner could not take the clipboard";
  bool tooLong = true;
  EXPECT_EQ(paste(&tooLong), std::nullopt);
  EXPECT_FALSE(tooLong);
  EXPECT_EQ(paste(), pasted);
  EXPECT_EQ(owner.requests(), 2);
  EXPECT_EQ(innerWindows(display_), 0u);
}

// The owner keeps silent while a second passes: the paste gives up then, having asked once.
TEST_F(X11ClipboardTest, AnOwnerThatNeverAnswersIsWaitedForASecondOnce) {
  OwnersClock& clock = clock_;
  Owner owner(server_->displayName(),
              [&clock](Display*, const XSelectionRequestEvent&) { clock.advance(X11Clipboard::kAnswerWaitMs); });
  ASSERT_TRUE(owner.ready()) << "the owner could not take the clipboard";
  const std::uint64_t before = clock.moved();
  EXPECT_EQ(paste(), std::nullopt);
  EXPECT_EQ(owner.requests(), 1);
  EXPECT_EQ(clock.moved() - before, std::uint64_t(X11Clipboard::kAnswerWaitMs));
}

TEST_F(X11ClipboardTest, NoOwnerNoText) {
  XSetSelectionOwner(display_, XInternAtom(display_, "CLIPBOARD", False), None, CurrentTime);
  EXPECT_EQ(paste(), std::nullopt);
}

// Another program asking for the program's text: its requests are answered as the
// program's loop does, reading the events of its connection.
struct Requestor {
  explicit Requestor(const std::string& displayName) : display(XOpenDisplay(displayName.c_str())) {
    window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
  }
  ~Requestor() { XCloseDisplay(display); }
  Atom atom(const char* name) const { return XInternAtom(display, name, False); }
  void ask(const char* target, const char* property, Window from = 0, Time time = CurrentTime) {
    XConvertSelection(display, atom("CLIPBOARD"), atom(target), atom(property), from != 0 ? from : window, time);
    XSync(display, False);
  }
  // The same request as an event the requestor sends the owner itself: no program's
  // request comes so.
  void forge(const char* target, const char* property) {
    XEvent event{};
    XSelectionRequestEvent& request = event.xselectionrequest;
    request.type = SelectionRequest;
    request.owner = XGetSelectionOwner(display, atom("CLIPBOARD"));
    request.requestor = window;
    request.selection = atom("CLIPBOARD");
    request.target = atom(target);
    request.property = atom(property);
    request.time = CurrentTime;
    XSendEvent(display, request.owner, False, NoEventMask, &event);
    XSync(display, False);
  }
  // The answer once the program, reading its events, gave it (the property None: refused).
  std::optional<Atom> answer(Display* program, X11Clipboard& clipboard) {
    XEvent notified{};
    const bool answered = XDesktop::waitFor(
        [&] {
          XSync(program, False);
          while (XPending(program) > 0) {
            XEvent event;
            XNextEvent(program, &event);
            clipboard.take(event);
          }
          return XCheckTypedWindowEvent(display, window, SelectionNotify, &notified) == True;
        },
        kAnswerMs);
    if (!answered) return std::nullopt;
    return notified.xselection.property;
  }
  // The answers in the order given, up to the one into the property named (none when it
  // never came).
  std::vector<Atom> answersUpTo(Display* program, X11Clipboard& clipboard, const char* last) {
    std::vector<Atom> answers;
    while (answers.empty() || answers.back() != atom(last)) {
      const std::optional<Atom> next = answer(program, clipboard);
      if (!next) break;
      answers.push_back(*next);
    }
    return answers;
  }
  // A property of 8-bit items, or of 32-bit ones as numbers.
  std::string text(const char* property) {
    std::string bytes;
    read(property, [&](int format, unsigned char* data, unsigned long count) {
      if (format == 8) bytes.assign(reinterpret_cast<const char*>(data), count);
    });
    return bytes;
  }
  std::vector<long> items(const char* property) {
    std::vector<long> numbers;
    read(property, [&](int format, unsigned char* data, unsigned long count) {
      if (format == 32)
        numbers.assign(reinterpret_cast<const long*>(data), reinterpret_cast<const long*>(data) + count);
    });
    return numbers;
  }
  void read(const char* property, const std::function<void(int, unsigned char*, unsigned long)>& take) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(display, window, atom(property), 0, 1000, True, AnyPropertyType, &type, &format, &count, &after,
                       &data);
    if (data != nullptr) {
      take(format, data, count);
      XFree(data);
    }
  }

  Display* display;
  Window window;
};

// A program that asks for the text from a window it then destroys: the answer fails
// without harm, and the next request is answered.
TEST_F(X11ClipboardTest, ARequestorWhoseWindowWentAwayHarmsNothing) {
  clipboard_->put("Paris\r\n");
  Requestor other(server_->displayName());
  const Window gone = XCreateSimpleWindow(other.display, DefaultRootWindow(other.display), 0, 0, 1, 1, 0, 0, 0);
  other.ask("UTF8_STRING", "ANSWER", gone);
  XDestroyWindow(other.display, gone);
  other.ask("UTF8_STRING", "ANSWER");
  EXPECT_EQ(other.answer(display_, *clipboard_), other.atom("ANSWER"));
  EXPECT_EQ(other.text("ANSWER"), "Paris\n");
  EXPECT_EQ(paste(), "Paris\r\n");
}

// A request the server made for the text since the program copied it (at the very
// moment of the copy included, or with no time) is answered; one made before is for an
// earlier owner's text and refused. A request another client sent the program itself
// names no request of a program and is not answered at all: the answer would write where
// it says. The request asked next into MARKER shows that the program read it.
TEST_F(X11ClipboardTest, RequestsMadeSinceTheCopyAreAnsweredAndNoneAnotherClientSentItself) {
  clipboard_->put("Paris\r\n");
  Requestor other(server_->displayName());
  other.ask("TIMESTAMP", "STAMP");
  ASSERT_EQ(other.answer(display_, *clipboard_), other.atom("STAMP"));
  const std::vector<long> stamp = other.items("STAMP");
  ASSERT_EQ(stamp.size(), 1u);
  const Time copied = Time(stamp[0]);
  ASSERT_NE(copied, Time(CurrentTime)) << "the copy took no time of the server's";
  struct Case {
    const char* name;
    std::function<void()> request;
    std::vector<Atom> answers;
    std::string text;
  } cases[] = {
      {"with no time",
       [&] { other.ask("UTF8_STRING", "ASKED"); },
       {other.atom("ASKED"), other.atom("MARKER")},
       "Paris\n"},
      {"at the moment of the copy",
       [&] { other.ask("UTF8_STRING", "ASKED", 0, copied); },
       {other.atom("ASKED"), other.atom("MARKER")},
       "Paris\n"},
      {"a millisecond before the copy",
       [&] { other.ask("UTF8_STRING", "ASKED", 0, copied - 1); },
       {None, other.atom("MARKER")},
       ""},
      {"sent by another client itself", [&] { other.forge("UTF8_STRING", "ASKED"); }, {other.atom("MARKER")}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.request();
    other.ask("UTF8_STRING", "MARKER");
    EXPECT_EQ(other.answersUpTo(display_, *clipboard_, "MARKER"), c.answers);
    EXPECT_EQ(other.text("ASKED"), c.text);
    EXPECT_EQ(other.text("MARKER"), "Paris\n");
  }
}

// Several forms asked for at once: each one served is given, each other one (a form not
// served, MULTIPLE itself, a pair without a property) is marked as not given.
TEST_F(X11ClipboardTest, SeveralFormsAskedAtOnceAreEachGivenOrMarkedAsNot) {
  clipboard_->put("N\xEEmes\r\n");
  Requestor other(server_->displayName());
  const long pairs[] = {long(other.atom("UTF8_STRING")),
                        long(other.atom("FIRST")),
                        long(other.atom("COMPOUND_TEXT")),
                        long(other.atom("SECOND")),
                        long(XA_STRING),
                        long(other.atom("THIRD")),
                        long(other.atom("MULTIPLE")),
                        long(other.atom("FOURTH")),
                        long(XA_STRING),
                        long(None)};
  XChangeProperty(other.display, other.window, other.atom("PAIRS"), other.atom("ATOM_PAIR"), 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(pairs), int(std::size(pairs)));
  other.ask("MULTIPLE", "PAIRS");
  ASSERT_EQ(other.answer(display_, *clipboard_), other.atom("PAIRS"));
  std::vector<long> expected(std::begin(pairs), std::end(pairs));
  expected[3] = expected[7] = long(None);
  EXPECT_EQ(other.items("PAIRS"), expected);
  EXPECT_EQ(other.text("FIRST"), "N\xC3\xAEmes\n");
  EXPECT_EQ(other.text("THIRD"), "N\xEEmes\n");
}

}  // namespace

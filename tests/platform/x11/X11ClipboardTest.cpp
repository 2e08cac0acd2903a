// The desktop's clipboard against other programs that answer badly or not at all, on a
// bare X server of its own: a paste gives the text of an owner that answers well, and
// nothing, within its time, of one that answers with something else; a request for the
// program's text from a window that went away meanwhile harms nothing.
#include "platform/x11/X11Clipboard.h"

#include "desktop/XDesktop.h"

#include <gtest/gtest.h>

// After GoogleTest: Xlib's macros clash with its names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using plat::X11Clipboard;

int letErrorsPass(Display*, XErrorEvent*) { return 0; }

// Another program owning the CLIPBOARD, answering each request as it is told, from a
// thread and a connection of its own.
class Owner {
 public:
  using Answering = std::function<void(Display*, const XSelectionRequestEvent&)>;
  Owner(const std::string& displayName, Answering answering) {
    thread_ = std::thread([this, displayName, answering] { serve(displayName, answering); });
    while (!ready_) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ~Owner() {
    stop_ = true;
    thread_.join();
  }

 private:
  void serve(const std::string& displayName, const Answering& answering) {
    Display* display = XOpenDisplay(displayName.c_str());
    const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    XSetSelectionOwner(display, XInternAtom(display, "CLIPBOARD", False), window, CurrentTime);
    XSync(display, False);
    ready_ = true;
    while (!stop_) {
      while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == SelectionRequest) answering(display, event.xselectionrequest);
        XFlush(display);
      }
      pollfd descriptor{ConnectionNumber(display), POLLIN, 0};
      poll(&descriptor, 1, 20);
    }
    XCloseDisplay(display);
  }

  std::thread thread_;
  std::atomic<bool> ready_{false}, stop_{false};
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
    clipboard_ = std::make_unique<X11Clipboard>(display_);
  }
  void TearDown() override {
    clipboard_.reset();
    if (display_ != nullptr) XCloseDisplay(display_);
  }
  // The text pasted, and how long the paste took in milliseconds.
  std::optional<std::string> paste(long& tookMs) {
    const auto start = std::chrono::steady_clock::now();
    std::optional<std::string> text = clipboard_->text();
    tookMs =
        long(std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count());
    return text;
  }

  static XDesktop* server_;
  Display* display_ = nullptr;
  std::unique_ptr<X11Clipboard> clipboard_;
};

XDesktop* X11ClipboardTest::server_ = nullptr;

TEST_F(X11ClipboardTest, APasteTakesWhatAnOwnerGivesWellAndNothingOfAnythingElse) {
  const std::string tooLong(std::size_t(X11Clipboard::kLongestText) + 1, 'a');
  struct Case {
    const char* name;
    Owner::Answering answering;
    std::optional<std::string> pasted;
  } cases[] = {
      {"UTF-8", answeringWith("UTF8_STRING", "N\xC3\xAEmes\n36,75"), "N\xEEmes\r\n36,75"},
      {"Latin-1 though UTF-8 was asked for", answeringWith("STRING", "N\xEEmes"), "N\xEEmes"},
      {"UTF-8 refused, Latin-1 given",
       [](Display* display, const XSelectionRequestEvent& request) {
         if (request.target == XA_STRING)
           answeringWith("STRING", "Lyon")(display, request);
         else
           notify(display, request, None);
       },
       "Lyon"},
      {"another form", answeringWith("COMPOUND_TEXT", "Lyon"), std::nullopt},
      {"a text in parts", answeringWith("INCR", "\x10\x00\x00\x00"), std::nullopt},
      {"items of 32 bits",
       [](Display* display, const XSelectionRequestEvent& request) {
         long items[2] = {0x41424344, 0x45464748};
         XChangeProperty(display, request.requestor, request.property, XInternAtom(display, "UTF8_STRING", False), 32,
                         PropModeReplace, reinterpret_cast<unsigned char*>(items), 2);
         notify(display, request, request.property);
       },
       std::nullopt},
      {"a property never written",
       [](Display* display, const XSelectionRequestEvent& request) { notify(display, request, request.property); },
       std::nullopt},
      {"longer than a clipboard text", answeringWith("UTF8_STRING", tooLong), std::nullopt},
      {"refused in every form",
       [](Display* display, const XSelectionRequestEvent& request) { notify(display, request, None); }, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Owner owner(server_->displayName(), c.answering);
    long tookMs = 0;
    EXPECT_EQ(paste(tookMs), c.pasted);
    EXPECT_LT(tookMs, X11Clipboard::kAnswerWaitMs);
  }
}

TEST_F(X11ClipboardTest, AnOwnerThatNeverAnswersIsWaitedForASecondOnce) {
  Owner owner(server_->displayName(), [](Display*, const XSelectionRequestEvent&) {});
  long tookMs = 0;
  EXPECT_EQ(paste(tookMs), std::nullopt);
  EXPECT_GE(tookMs, X11Clipboard::kAnswerWaitMs);
  EXPECT_LT(tookMs, 2 * X11Clipboard::kAnswerWaitMs);
}

TEST_F(X11ClipboardTest, NoOwnerNoText) {
  XSetSelectionOwner(display_, XInternAtom(display_, "CLIPBOARD", False), None, CurrentTime);
  long tookMs = 0;
  EXPECT_EQ(paste(tookMs), std::nullopt);
}

// Another program asking for the program's text: its requests are answered as the
// program's loop does, reading the events of its connection.
struct Requestor {
  explicit Requestor(const std::string& displayName) : display(XOpenDisplay(displayName.c_str())) {
    window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
  }
  ~Requestor() { XCloseDisplay(display); }
  Atom atom(const char* name) const { return XInternAtom(display, name, False); }
  void ask(const char* target, const char* property, Window from = 0) {
    XConvertSelection(display, atom("CLIPBOARD"), atom(target), atom(property), from != 0 ? from : window, CurrentTime);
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
        5000);
    if (!answered) return std::nullopt;
    return notified.xselection.property;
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
  long tookMs = 0;
  EXPECT_EQ(paste(tookMs), "Paris\r\n");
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

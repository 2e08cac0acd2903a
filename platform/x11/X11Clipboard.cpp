#include "platform/x11/X11Clipboard.h"

#include "platform/x11/X11SelectionText.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <algorithm>
#include <iterator>
#include <vector>

namespace plat {

namespace {

// Whether an event tells of a change of the property (atom) of the window.
struct PropertyOf {
  Window window;
  Atom atom;
};

Bool isChangeOf(Display*, XEvent* event, XPointer wanted) {
  const PropertyOf& of = *reinterpret_cast<const PropertyOf*>(wanted);
  return event->type == PropertyNotify && event->xproperty.window == of.window && event->xproperty.atom == of.atom;
}

}  // namespace

X11Clipboard::X11Clipboard(Display* display, Clock* clock)
    : display_(display), clock_(clock != nullptr ? clock : &steadyClock_) {
  window_ = hiddenWindow(DefaultRootWindow(display));
  clipboard_ = XInternAtom(display, "CLIPBOARD", False);
  targets_ = XInternAtom(display, "TARGETS", False);
  timestamp_ = XInternAtom(display, "TIMESTAMP", False);
  multiple_ = XInternAtom(display, "MULTIPLE", False);
  atomPair_ = XInternAtom(display, "ATOM_PAIR", False);
  utf8String_ = XInternAtom(display, "UTF8_STRING", False);
  incr_ = XInternAtom(display, "INCR", False);
  transfer_ = XInternAtom(display, "HLV_CLIPBOARD", False);
}

X11Clipboard::~X11Clipboard() { XDestroyWindow(display_, window_); }

// A window never shown, whose property changes the program is told of.
unsigned long X11Clipboard::hiddenWindow(unsigned long parent) {
  XSetWindowAttributes attributes{};
  attributes.override_redirect = True;
  attributes.event_mask = PropertyChangeMask;
  return XCreateWindow(display_, parent, -10, -10, 1, 1, 0, 0, InputOnly, CopyFromParent,
                       CWOverrideRedirect | CWEventMask, &attributes);
}

// The selection is taken at the server's present time, as the X conventions
// ask (never "the current time", which would let a stale request through).
void X11Clipboard::put(const std::string& text) {
  const Time now = serverTime();
  XSetSelectionOwner(display_, clipboard_, window_, now);
  text_ = text;
  owned_ = XGetSelectionOwner(display_, clipboard_) == window_;
  ownedSince_ = now;
}

ClipboardText X11Clipboard::text() {
  const Window owner = XGetSelectionOwner(display_, clipboard_);
  owned_ = owner == window_;
  if (owner == None) return {};
  if (owned_) return {text_, false};
  std::string text;
  // The user waits for the paste, not for each request: the second form is
  // asked for within what is left of the one deadline.
  const std::uint64_t now = clock_->nowMs();
  untilMs_ = now + kAnswerWaitMs;
  lastMs_ = now + kLongestPasteMs;
  Answer answer = ask(utf8String_, text);
  // An owner that cannot give UTF-8 may still give Latin-1, and a text too
  // long in UTF-8 may fit in Latin-1; one that did not answer in time is not
  // asked again.
  const bool tooLongInUtf8 = answer == Answer::kTooLong;
  if (answer == Answer::kRefused || tooLongInUtf8) answer = ask(XA_STRING, text);
  if (answer == Answer::kText) return {text, false};
  return {std::nullopt, tooLongInUtf8 || answer == Answer::kTooLong};
}

// Only the server's requests are answered: one that another client sent itself
// names no request of a program, and the answer would write where it says.
bool X11Clipboard::take(const XEvent& event) {
  if (event.type == SelectionRequest && event.xselectionrequest.owner == window_) {
    if (!event.xselectionrequest.send_event) answer(event);
    return true;
  }
  // Another program took the selection. Only the server says so: a client
  // that sends the event itself changes nothing.
  if (event.type == SelectionClear && event.xselectionclear.window == window_) {
    if (!event.xselectionclear.send_event && event.xselectionclear.selection == clipboard_) owned_ = false;
    return true;
  }
  return false;
}

template <typename Accept>
bool X11Clipboard::awaitEvent(unsigned long window, int type, std::uint64_t untilMs, XEvent& event, Accept accept) {
  for (;;) {
    // Other events stay queued, in their order, for the program's loop.
    while (XCheckTypedWindowEvent(display_, window, type, &event))
      if (accept(event)) return clock_->nowMs() < untilMs;
    const std::uint64_t now = clock_->nowMs();
    if (now >= untilMs) return false;
    pollfd descriptor{ConnectionNumber(display_), POLLIN, 0};
    poll(&descriptor, 1, int(std::min<std::uint64_t>(untilMs - now, 50)));
  }
}

// The time of a property change the program makes on its own window: the
// server's present time.
unsigned long X11Clipboard::serverTime() {
  XChangeProperty(display_, window_, timestamp_, XA_INTEGER, 32, PropModeAppend, nullptr, 0);
  XEvent event;
  const bool changed = awaitEvent(
      window_, PropertyNotify, clock_->nowMs() + kAnswerWaitMs, event,
      [&](const XEvent& e) { return e.xproperty.atom == timestamp_ && e.xproperty.state == PropertyNewValue; });
  return changed ? event.xproperty.time : CurrentTime;
}

// Each request is answered on a window of its own (within the clipboard's, so
// that no window manager is told of its coming and going), destroyed with what it holds
// once the answer is read or given up: an owner that goes on with a text in
// parts the paste gave up writes where no later paste reads. A paste whose
// time is up asks no more.
X11Clipboard::Answer X11Clipboard::ask(unsigned long target, std::string& text) {
  if (clock_->nowMs() >= untilMs_) return Answer::kSilent;
  requestor_ = hiddenWindow(window_);
  const Answer answer = askOn(target, text);
  XDestroyWindow(display_, requestor_);
  XFlush(display_);
  return answer;
}

X11Clipboard::Answer X11Clipboard::askOn(unsigned long target, std::string& text) {
  XConvertSelection(display_, clipboard_, target, transfer_, requestor_, CurrentTime);
  XFlush(display_);
  XEvent notify;
  if (!awaitEvent(requestor_, SelectionNotify, untilMs_, notify, [&](const XEvent& e) {
        return e.xselection.selection == clipboard_ && e.xselection.target == target;
      }))
    return Answer::kSilent;
  if (notify.xselection.property == None) return Answer::kRefused;
  // The changes of the property told so far are of the answer come now: only
  // those still to come may tell of parts.
  PropertyOf transfer{requestor_, transfer_};
  XEvent change;
  while (XCheckIfEvent(display_, &change, isChangeOf, reinterpret_cast<XPointer>(&transfer))) {}
  return readAnswer(text);
}

// The owner's answer, read and deleted from the requestor window. Read as the
// form it says it is, whichever was asked for.
X11Clipboard::Answer X11Clipboard::readAnswer(std::string& text) {
  const Part answer = readPart(kLongestText);
  if (answer.type == incr_) return readParts(text);
  if (!isText(answer)) return Answer::kRefused;
  if (answer.size > std::uint64_t(kLongestText)) return Answer::kTooLong;
  text = programText(answer.type, answer.bytes);
  return Answer::kText;
}

// A text handed on in parts (INCR): deleting the property that said so asked
// the owner for the first part, and deleting each part it puts there asks for
// the next, until an empty part ends the text. Once the text is longer than a
// clipboard text may be, its parts are still taken, and dropped, so that the
// owner finishes and answers the next paste. The paste gives up on parts that
// stop coming for a second, or still come once its longest time is up.
X11Clipboard::Answer X11Clipboard::readParts(std::string& text) {
  std::string bytes;
  unsigned long type = None;
  bool tooLong = false, text8 = true;
  for (;;) {
    XEvent event;
    if (!awaitEvent(requestor_, PropertyNotify, untilMs_, event, [&](const XEvent& e) {
          return e.xproperty.atom == transfer_ && e.xproperty.state == PropertyNewValue;
        }))
      return tooLong ? Answer::kTooLong : Answer::kSilent;
    // The second for the next part counts from this one's coming, before the
    // read that asks for the next.
    const std::uint64_t cameMs = clock_->nowMs();
    const long room = tooLong ? 0 : kLongestText - long(bytes.size());
    const Part part = readPart(room);
    // A change of nothing left to read: the owner deleted what it put there.
    if (part.type == None) continue;
    untilMs_ = std::min(cameMs + kAnswerWaitMs, lastMs_);
    if (part.size == 0) break;
    if (type == None) type = part.type;
    text8 = text8 && part.type == type && isText(part);
    tooLong = tooLong || part.size > std::uint64_t(room);
    if (tooLong)
      std::string().swap(bytes);
    else
      bytes += part.bytes;
  }
  if (!text8) return Answer::kRefused;
  if (tooLong) return Answer::kTooLong;
  text = programText(type, bytes);
  return Answer::kText;
}

X11Clipboard::Part X11Clipboard::readPart(long room) {
  Part part;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display_, requestor_, transfer_, 0, (room + 3) / 4, True, AnyPropertyType, &part.type, &format,
                         &count, &after, &data) != Success)
    return {};
  part.format = format;
  part.size = count * unsigned(format / 8) + after;
  if (format == 8 && data != nullptr) part.bytes.assign(reinterpret_cast<const char*>(data), count);
  if (data != nullptr) XFree(data);
  // A read with delete leaves a property it did not read to its end.
  if (after != 0) XDeleteProperty(display_, requestor_, transfer_);
  return part;
}

bool X11Clipboard::isText(const Part& part) const {
  return part.format == 8 && (part.type == utf8String_ || part.type == XA_STRING);
}

std::string X11Clipboard::programText(unsigned long type, const std::string& bytes) const {
  return type == utf8String_ ? X11SelectionText::fromUtf8(bytes) : X11SelectionText::fromLatin1(bytes);
}

// A request made before the program took the selection is for an earlier
// owner's text; one that names no property is from an old client, whose
// property is the target's name.
void X11Clipboard::answer(const XEvent& event) {
  const XSelectionRequestEvent& request = event.xselectionrequest;
  const Atom property = request.property != None ? request.property : request.target;
  const bool current = request.time == CurrentTime || request.time >= ownedSince_;
  const bool given =
      owned_ && current && request.selection == clipboard_ && convert(request.requestor, request.target, property);
  XEvent notify{};
  notify.xselection.type = SelectionNotify;
  notify.xselection.requestor = request.requestor;
  notify.xselection.selection = request.selection;
  notify.xselection.target = request.target;
  notify.xselection.property = given ? property : None;
  notify.xselection.time = request.time;
  // A requestor whose window went away meanwhile makes an error that the back
  // end's error handler lets pass.
  XSendEvent(display_, request.requestor, False, NoEventMask, &notify);
}

bool X11Clipboard::convert(unsigned long requestor, unsigned long target, unsigned long property) {
  if (target == targets_) {
    Atom served[] = {targets_, timestamp_, multiple_, utf8String_, XA_STRING};
    XChangeProperty(display_, requestor, property, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(served), int(std::size(served)));
    return true;
  }
  if (target == timestamp_) {
    long since = long(ownedSince_);
    XChangeProperty(display_, requestor, property, XA_INTEGER, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&since), 1);
    return true;
  }
  if (target == multiple_) return convertEach(requestor, property);
  if (target != utf8String_ && target != XA_STRING) return false;
  const std::string text = target == utf8String_ ? X11SelectionText::toUtf8(text_) : X11SelectionText::toLatin1(text_);
  // One request carries the whole text, or none is given (no INCR).
  const long request = std::max(XExtendedMaxRequestSize(display_), XMaxRequestSize(display_));
  if (long(text.size()) > std::min(kLongestText, request * 4 - 32)) return false;
  XChangeProperty(display_, requestor, property, target, 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(text.data()), int(text.size()));
  return true;
}

// The list is read whole or not at all; a MULTIPLE within it is not given.
bool X11Clipboard::convertEach(unsigned long requestor, unsigned long property) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display_, requestor, property, 0, 2 * kMostForms, False, AnyPropertyType, &type, &format,
                         &count, &after, &data) != Success)
    return false;
  std::vector<long> pairs;
  // Xlib hands 32-bit items as longs.
  if (format == 32 && after == 0 && data != nullptr)
    pairs.assign(reinterpret_cast<const long*>(data), reinterpret_cast<const long*>(data) + (count & ~1ul));
  if (data != nullptr) XFree(data);
  if (pairs.empty()) return false;
  for (std::size_t i = 0; i < pairs.size(); i += 2)
    if (Atom(pairs[i + 1]) == None || Atom(pairs[i]) == multiple_ ||
        !convert(requestor, Atom(pairs[i]), Atom(pairs[i + 1])))
      pairs[i + 1] = None;
  XChangeProperty(display_, requestor, property, atomPair_, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(pairs.data()), int(pairs.size()));
  return true;
}

}  // namespace plat

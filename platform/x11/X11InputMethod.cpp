#include "platform/x11/X11InputMethod.h"

#include "platform/Text.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <clocale>
#include <cstring>

namespace plat {
namespace {

bool isPlainLocale(const char* name) {
  return name == nullptr || std::strcmp(name, "C") == 0 || std::strcmp(name, "POSIX") == 0;
}

// The method reads the tables of the locale it is opened in: the program's
// character locale when it chose one, else the user's. The program's locale
// is given back afterwards: the method keeps the one it was opened with.
XIM openMethod(Display* display) {
  const char* current = std::setlocale(LC_CTYPE, nullptr);
  const std::string saved = current ? current : "C";
  if (isPlainLocale(current)) std::setlocale(LC_CTYPE, "");
  if (!XSupportsLocale()) std::setlocale(LC_CTYPE, "C");
  XIM method = nullptr;
  // The user's modifiers may name an input-method server; when none answers,
  // Xlib's own method composes from the locale's tables.
  if (XSetLocaleModifiers("") != nullptr) method = XOpenIM(display, nullptr, nullptr, nullptr);
  if (method == nullptr && XSetLocaleModifiers("@im=none") != nullptr)
    method = XOpenIM(display, nullptr, nullptr, nullptr);
  std::setlocale(LC_CTYPE, saved.c_str());
  return method;
}

// Composing out of sight: no pre-edit or status area of the method's own,
// the committed text shown by the field that takes it.
XIMStyle quietStyle(XIM method) {
  XIMStyles* styles = nullptr;
  if (XGetIMValues(method, XNQueryInputStyle, &styles, nullptr) != nullptr || styles == nullptr) return 0;
  XIMStyle chosen = 0;
  for (const XIMStyle wanted : {XIMPreeditNothing | XIMStatusNothing, XIMPreeditNone | XIMStatusNone}) {
    for (unsigned short i = 0; i < styles->count_styles && chosen == 0; ++i)
      if (styles->supported_styles[i] == wanted) chosen = wanted;
    if (chosen != 0) break;
  }
  XFree(styles);
  return chosen;
}

}  // namespace

X11InputMethod::X11InputMethod(Display* display) : method_(openMethod(display)) {
  int lowest = 0, highest = 0;
  XDisplayKeycodes(display, &lowest, &highest);
  lowestKey_ = unsigned(lowest);
  highestKey_ = unsigned(highest);
  if (method_ == nullptr) return;
  XIMCallback gone{reinterpret_cast<XPointer>(this), &X11InputMethod::destroyed};
  XSetIMValues(method_, XNDestroyCallback, &gone, nullptr);
}

X11InputMethod::~X11InputMethod() {
  for (const auto& entry : contexts_) XDestroyIC(entry.second);
  if (method_ != nullptr) XCloseIM(method_);
}

void X11InputMethod::destroyed(XIM, XPointer self, XPointer) {
  auto* method = reinterpret_cast<X11InputMethod*>(self);
  method->contexts_.clear();
  method->method_ = nullptr;
}

long X11InputMethod::addWindow(unsigned long xWindow) {
  if (method_ == nullptr || contexts_.count(xWindow) != 0) return 0;
  XIMStyle style = quietStyle(method_);
  if (style == 0) return 0;
  XIC context =
      XCreateIC(method_, XNInputStyle, style, XNClientWindow, Window(xWindow), XNFocusWindow, Window(xWindow), nullptr);
  if (context == nullptr) return 0;
  contexts_[xWindow] = context;
  long events = 0;
  if (XGetICValues(context, XNFilterEvents, &events, nullptr) != nullptr) events = 0;
  return events;
}

void X11InputMethod::removeWindow(unsigned long xWindow) {
  auto found = contexts_.find(xWindow);
  if (found == contexts_.end()) return;
  XDestroyIC(found->second);
  contexts_.erase(found);
}

void X11InputMethod::setFocus(unsigned long xWindow, bool focused) {
  auto found = contexts_.find(xWindow);
  if (found == contexts_.end()) return;
  if (focused)
    XSetICFocus(found->second);
  else
    XUnsetICFocus(found->second);
}

bool X11InputMethod::takes(const XEvent& event) const {
  if (event.type != KeyPress && event.type != KeyRelease) return true;
  if (event.xkey.send_event) return false;
  return hasKey(event.xkey.keycode) || (event.type == KeyPress && event.xkey.keycode == 0);
}

bool X11InputMethod::filter(XEvent& event) {
  return method_ != nullptr && takes(event) && XFilterEvent(&event, None) == True;
}

bool X11InputMethod::lookup(XEvent& event, std::u32string& text, unsigned long& keysym) {
  auto found = contexts_.find(event.xkey.window);
  if (event.type != KeyPress || found == contexts_.end() || !takes(event)) return false;
  std::string bytes(64, '\0');
  KeySym symbol = NoSymbol;
  Status status = XLookupNone;
  int length = Xutf8LookupString(found->second, &event.xkey, bytes.data(), int(bytes.size()), &symbol, &status);
  if (status == XBufferOverflow && length > 0) {
    bytes.assign(std::size_t(length), '\0');
    length = Xutf8LookupString(found->second, &event.xkey, bytes.data(), int(bytes.size()), &symbol, &status);
  }
  text.clear();
  if ((status == XLookupChars || status == XLookupBoth) && length > 0)
    text = decodeUtf8(bytes.substr(0, std::size_t(length)));
  keysym = status == XLookupKeySym || status == XLookupBoth ? symbol : NoSymbol;
  return true;
}

}  // namespace plat

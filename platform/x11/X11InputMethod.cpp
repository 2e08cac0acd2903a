/*
 * Lets text be typed through the X input method, with one input context per window and the
 * method's own pre-edit drawn over the spot where fonts and styles allow it. The constructor opens
 * the method and settles two styles, which addWindow tries in turn. An event goes to filter first,
 * and a key press that the method did not keep then goes to lookup for its characters and keysym.
 * Contexts, font sets and the method are shared state. When the method goes away, the contexts are
 * forgotten and the calls do nothing or report nothing.
 */
#include "platform/x11/X11InputMethod.h"

#include "platform/Text.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <clocale>
#include <cstring>

namespace plat {
namespace {

// A process runs in the "C" locale until it calls setlocale, so "C" and "POSIX" count as no choice
// made.
bool isPlainLocale(const char* name) {
  return name == nullptr || std::strcmp(name, "C") == 0 || std::strcmp(name, "POSIX") == 0;
}

// The method reads the tables of the locale it is opened in: the program's
// character locale when it chose one, else the user's. The program's locale
// is given back afterwards: the method keeps the one it was opened with.
XIM openMethod(Display* display) {
  const char* current = std::setlocale(LC_CTYPE, nullptr);
  // Copied at once, because a later setlocale may overwrite the string that current points to.
  const std::string saved = current ? current : "C";
  if (isPlainLocale(current)) std::setlocale(LC_CTYPE, "");
  // Xlib cannot work in some locales the C library accepts; "C" is the one left to fall back on.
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

// The styles a method offers.
std::vector<unsigned long> offeredStyles(XIM method) {
  XIMStyles* styles = nullptr;
  std::vector<unsigned long> offered;
  // XGetIMValues returns null on success, else the name of the first value it could not get.
  if (XGetIMValues(method, XNQueryInputStyle, &styles, nullptr) != nullptr || styles == nullptr) return offered;
  offered.assign(styles->supported_styles, styles->supported_styles + styles->count_styles);
  XFree(styles);
  return offered;
}

// The base font names of a pre-edit font of a pixel size: a plain upright
// face of that size, any face of that size, and the server's own "fixed",
// which every server has.
std::string fontSetNames(int pixelSize) {
  const std::string size = std::to_string(pixelSize);
  // The double hyphen leaves the added-style field empty, so that the size falls in the pixel-size
  // field: 13 gives "normal--13" in the first name.
  return "-*-*-medium-r-normal--" + size + "-*-*-*-*-*-*-*,-*-*-*-*-*--" + size + "-*-*-*-*-*-*-*,fixed";
}

// The pre-edit font when the program gave none: the platform's default text size.
constexpr int kDefaultPreeditSize = 13;

// A font set is made for the locale the method was opened in, which may not
// be the program's.
class InLocaleOf {
 public:
  explicit InLocaleOf(XIM method) {
    const char* current = std::setlocale(LC_CTYPE, nullptr);
    saved_ = current ? current : "C";
    // Needs an open method: a caller must know that method_ is not null before it asks for a font
    // set.
    const char* wanted = XLocaleOfIM(method);
    if (wanted != nullptr) std::setlocale(LC_CTYPE, wanted);
  }
  ~InLocaleOf() { std::setlocale(LC_CTYPE, saved_.c_str()); }
  InLocaleOf(const InLocaleOf&) = delete;
  InLocaleOf& operator=(const InLocaleOf&) = delete;

 private:
  std::string saved_;
};

}  // namespace

// The order of each list is the order of preference. With overTheSpot the quiet styles are still
// the fallback, so the result may lack XIMPreeditPosition; 0 means that none of the four is
// offered.
unsigned long X11InputMethod::chooseStyle(const std::vector<unsigned long>& offered, bool overTheSpot) {
  const XIMStyle overSpot[] = {XIMPreeditPosition | XIMStatusNothing, XIMPreeditPosition | XIMStatusNone};
  const XIMStyle quiet[] = {XIMPreeditNothing | XIMStatusNothing, XIMPreeditNone | XIMStatusNone};
  auto isOffered = [&](XIMStyle style) { return std::find(offered.begin(), offered.end(), style) != offered.end(); };
  if (overTheSpot)
    for (const XIMStyle style : overSpot)
      if (isOffered(style)) return style;
  for (const XIMStyle style : quiet)
    if (isOffered(style)) return style;
  return 0;
}

X11InputMethod::X11InputMethod(Display* display) : display_(display), method_(openMethod(display)) {
  int lowest = 0, highest = 0;
  XDisplayKeycodes(display, &lowest, &highest);
  lowestKey_ = unsigned(lowest);
  highestKey_ = unsigned(highest);
  if (method_ == nullptr) return;
  // Xlib keeps this object's address for the callback, so the object must stay where it is while
  // the method is open.
  XIMCallback gone{reinterpret_cast<XPointer>(this), &X11InputMethod::destroyed};
  XSetIMValues(method_, XNDestroyCallback, &gone, nullptr);
  const std::vector<unsigned long> offered = offeredStyles(method_);
  quietStyle_ = chooseStyle(offered, false);
  // A pre-edit over the spot needs a font the server has.
  const XIMStyle chosen = chooseStyle(offered, true);
  // A quiet fallback has no XIMPreeditPosition bit and leaves preeditStyle_ alone. Testing the
  // font here also puts it in the cache, so createContext can count on fontSet(0) once
  // preeditStyle_ is set.
  if ((chosen & XIMPreeditPosition) && fontSet(0) != nullptr) preeditStyle_ = chosen;
}

X11InputMethod::~X11InputMethod() {
  // Contexts go before the font sets they draw with and before the method they belong to. After
  // destroyed has run, only the font sets are left to free.
  for (const auto& entry : contexts_) XDestroyIC(entry.second.context);
  contexts_.clear();
  for (const auto& entry : fontSets_)
    if (entry.second != nullptr) XFreeFontSet(display_, entry.second);
  if (method_ != nullptr) XCloseIM(method_);
}

void X11InputMethod::destroyed(XIM, XPointer self, XPointer) {
  auto* method = reinterpret_cast<X11InputMethod*>(self);
  // Xlib has already destroyed the contexts along with the method, so they are dropped without
  // XDestroyIC, and the null method_ keeps the destructor from closing it again.
  method->contexts_.clear();
  method->method_ = nullptr;
}

XFontSet X11InputMethod::fontSet(int pixelSize) {
  const int size = pixelSize > 0 ? pixelSize : kDefaultPreeditSize;
  auto found = fontSets_.find(size);
  if (found != fontSets_.end()) return found->second;
  InLocaleOf locale(method_);
  char** missing = nullptr;
  int missingCount = 0;
  char* drawnInstead = nullptr;
  // Charsets of the locale that no font covers are left out: the pre-edit
  // shows the characters the fonts have.
  XFontSet made = XCreateFontSet(display_, fontSetNames(size).c_str(), &missing, &missingCount, &drawnInstead);
  if (missing != nullptr) XFreeStringList(missing);
  // A failure is kept too, as null, so a size without fonts is not asked of the server again.
  fontSets_[size] = made;
  return made;
}

int X11InputMethod::preeditAscent(int pixelSize) {
  if (method_ == nullptr) return 0;
  XFontSet set = fontSet(pixelSize);
  if (set == nullptr) set = fontSet(0);
  // The extent's y is measured from the baseline and is negative above it: -11 gives an ascent of
  // 11.
  return set == nullptr ? 0 : -XExtentsOfFontSet(set)->max_logical_extent.y;
}

XIC X11InputMethod::createContext(unsigned long xWindow, unsigned long style, bool preedit) {
  if (!preedit)
    return XCreateIC(method_, XNInputStyle, style, XNClientWindow, Window(xWindow), XNFocusWindow, Window(xWindow),
                     nullptr);
  // Until the program places it, the pre-edit starts at the top left corner.
  XPoint spot{0, short(preeditAscent(0))};
  // The spot is on the baseline, hence the ascent as its y. The list only points at spot, which
  // must live until XCreateIC returns.
  XVaNestedList attributes = XVaCreateNestedList(0, XNSpotLocation, &spot, XNFontSet, fontSet(0), nullptr);
  XIC context = XCreateIC(method_, XNInputStyle, style, XNClientWindow, Window(xWindow), XNFocusWindow, Window(xWindow),
                          XNPreeditAttributes, attributes, nullptr);
  XFree(attributes);
  return context;
}

// Returns the event mask the method needs selected on the window, for the caller to add to its
// own. 0 means no extra events, no context made, or a window already added.
long X11InputMethod::addWindow(unsigned long xWindow) {
  if (method_ == nullptr || contexts_.count(xWindow) != 0) return 0;
  Context made;
  if (preeditStyle_ != 0) {
    made.context = createContext(xWindow, preeditStyle_, true);
    made.preedit = made.context != nullptr;
  }
  // Reached as well when the method offered the pre-edit style but refused to make a context with
  // it.
  if (made.context == nullptr && quietStyle_ != 0) made.context = createContext(xWindow, quietStyle_, false);
  if (made.context == nullptr) return 0;
  contexts_[xWindow] = made;
  long events = 0;
  if (XGetICValues(made.context, XNFilterEvents, &events, nullptr) != nullptr) events = 0;
  return events;
}

void X11InputMethod::removeWindow(unsigned long xWindow) {
  auto found = contexts_.find(xWindow);
  if (found == contexts_.end()) return;
  XDestroyIC(found->second.context);
  contexts_.erase(found);
}

void X11InputMethod::placePreedit(unsigned long xWindow, Point spot, int pixelSize) {
  auto found = contexts_.find(xWindow);
  if (found == contexts_.end() || !found->second.preedit) return;
  Context& context = found->second;
  // XPoint holds 16-bit coordinates: 40000 becomes 32767 instead of wrapping round to a negative
  // place.
  auto coordinate = [](int value) { return short(std::clamp(value, -32768, 32767)); };
  XPoint at{coordinate(spot.x), coordinate(spot.y)};
  XVaNestedList attributes = nullptr;
  // The font is sent only when the size changes. If the new size has no font set, the spot still
  // moves, and the old size stays recorded with the font still in use.
  XFontSet set = pixelSize != context.pixelSize ? fontSet(pixelSize) : nullptr;
  if (set != nullptr) {
    attributes = XVaCreateNestedList(0, XNSpotLocation, &at, XNFontSet, set, nullptr);
    context.pixelSize = pixelSize;
  } else {
    attributes = XVaCreateNestedList(0, XNSpotLocation, &at, nullptr);
  }
  XSetICValues(context.context, XNPreeditAttributes, attributes, nullptr);
  XFree(attributes);
}

void X11InputMethod::setFocus(unsigned long xWindow, bool focused) {
  auto found = contexts_.find(xWindow);
  if (found == contexts_.end()) return;
  if (focused)
    XSetICFocus(found->second.context);
  else
    XUnsetICFocus(found->second.context);
}

bool X11InputMethod::takesKey(bool press, bool sentByClient, bool keyOfDisplay, unsigned keycode) {
  if (sentByClient) return false;
  // Xlib hands over text a method has composed as a key press with keycode 0, which no real key
  // has. A release with keycode 0 carries no text and is refused.
  return keyOfDisplay || (press && keycode == 0);
}

bool X11InputMethod::takes(const XEvent& event) const {
  if (event.type != KeyPress && event.type != KeyRelease) return true;
  return takesKey(event.type == KeyPress, event.xkey.send_event, hasKey(event.xkey.keycode), event.xkey.keycode);
}

bool X11InputMethod::filter(XEvent& event) {
  // True means the method kept the event, and the caller must not handle it further. Events other
  // than keys are offered as well, since a method may talk to its server through them.
  return method_ != nullptr && takes(event) && XFilterEvent(&event, None) == True;
}

void X11InputMethod::readLookup(const LookupReader& read, std::u32string& text, unsigned long& keysym) {
  std::string bytes(64, '\0');
  unsigned long symbol = NoSymbol;
  int status = XLookupNone;
  int length = read(bytes.data(), int(bytes.size()), &symbol, &status);
  // On overflow the length is the room needed and the text is still waiting. A text of 90 bytes
  // does not fit in 64, so the buffer becomes 90 bytes and the second read gets it whole.
  if (status == XBufferOverflow && length > 0) {
    bytes.assign(std::size_t(length), '\0');
    length = read(bytes.data(), int(bytes.size()), &symbol, &status);
  }
  text.clear();
  if ((status == XLookupChars || status == XLookupBoth) && length > 0)
    text = decodeUtf8(bytes.substr(0, std::size_t(length)));
  // A composed text may come without a keysym (XLookupChars); symbol then means nothing and
  // NoSymbol is given.
  keysym = status == XLookupKeySym || status == XLookupBoth ? symbol : NoSymbol;
}

// False leaves text and keysym untouched. True may still come with empty text and NoSymbol, when
// the press gave nothing.
bool X11InputMethod::lookup(XEvent& event, std::u32string& text, unsigned long& keysym) {
  auto found = contexts_.find(event.xkey.window);
  if (event.type != KeyPress || found == contexts_.end() || !takes(event)) return false;
  XIC context = found->second.context;
  readLookup(
      [&](char* buffer, int size, unsigned long* symbol, int* status) {
        KeySym read = NoSymbol;
        Status got = XLookupNone;
        const int length = Xutf8LookupString(context, &event.xkey, buffer, size, &read, &got);
        *symbol = read;
        *status = got;
        return length;
      },
      text, keysym);
  return true;
}

}  // namespace plat

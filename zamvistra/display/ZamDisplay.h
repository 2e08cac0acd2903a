// The display: the one object through which the toolkit reaches the screen,
// its settings and its data files. This part holds the settings look-up, the
// file search path and the language of the data files.
#pragma once

#include <cstdint>
#include <istream>
#include <set>
#include <string>
#include <vector>

namespace plat {
class DrawingContext;
}
class ZamAbstractView;
class ZamBitmap;
class ZamClassInfo;
class ZamColor;
class ZamColorPattern;
class ZamCursor;
class ZamDisplayResources;
class ZamDisplay;
class ZamFont;
class ZamLFHandler;
class ZamLineStyle;
class ZamLookFeel;
class ZamPalette;
class ZamPattern;
class ZamPort;
struct ZamLogicalFont;
class ZamList;
class ZamMessageDatabase;
class ZamPathName;
class ZamSymbol;

// The toolkit's version number times 100.
int ZamGetVersion();

// True when a settings key (with "*" for any whole components) matches a
// dotted name.
bool ZamResourcePatternMatch(const char* name, const char* key);

// Called with its argument after the display's language changed.
using ZamLanguageCallback = void (*)(ZamDisplay* display, void* argument);

class ZamTraceWindow;
struct ZamEvent;

// The optional first colours of a display, each by 16-bit red, green and
// blue or by name; handed to the pre-open hook.
struct ZamStartupRecord {
  struct Color {
    bool present = false;
    std::uint16_t red = 0, green = 0, blue = 0;
    bool isMutable = false;
    const char* name = nullptr;
  };
  Color background;
  Color foreground;
};
using ZamDisplayHook = void (*)(ZamDisplay* display, ZamStartupRecord* record);

// Stores the program's instance and answers the argument count, with the
// argument vector through the out-parameter.
int ZamInitInstance(int argc, char** argv, char*** arguments);
// The toolkit's window class, "OrzoVistraWndClass", and its procedure.
const char* ZamGetWindowClassName();
std::intptr_t ZamDefWindowProc(std::uintptr_t window, unsigned message, std::uintptr_t wParam, std::intptr_t lParam);
// The toolkit-wide code of the right mouse button: 2, or 4 when the
// display's mouse settings ask for it.
std::uint16_t ZamGetRightButtonCode();
void ZamSetRightButtonCode(std::uint16_t code);
// True when the right button has a code of its own (4) and can stand in for
// the middle one.
bool ZamRightButtonHasOwnCode();
void ZamBell();
// Waits for the next message and dispatches it; 0 when none came.
int ZamHandleNextEvent();
// Dispatches every message already waiting, without waiting.
void ZamDispatchPending();
// The system's double-click time, kept in the toolkit-wide value.
std::uint16_t ZamGetDoubleClickTime();
// The display whose window table holds the window, or none.
ZamAbstractView* ZamFindViewOfWindow(std::uintptr_t window);
// The first display opened of those still open, or none.
ZamDisplay* ZamFirstOpenDisplay();

class ZamDisplay {
 public:
  // The name (none: "OrzoVistra") names the ini files and sections searched
  // for settings.
  explicit ZamDisplay(const char* name = nullptr);
  ~ZamDisplay();
  ZamDisplay(const ZamDisplay&) = delete;
  ZamDisplay& operator=(const ZamDisplay&) = delete;

  const char* getName() const { return name_.c_str(); }

  // Settings. getResource: the first non-empty value of the key in the ini
  // files (next to the program, then in the system settings directory; in each
  // the display's section, then "OrzoVistra", or only the section given), cut
  // to 127 characters, in a buffer shared by all calls; else the default.
  const char* getResource(const char* key, const char* defaultValue, const char* section = nullptr);
  // The environment variable as a text, in a buffer shared by these calls: null when
  // it is not set, or when it holds a name with no exact text form; such a variable is
  // refused as not set, and the user told so in an error, once for each value.
  const char* getEnvText(const char* variable);
  // The environment variable when getEnvText gives it, else getResource of the key (a
  // none key means the variable's name).
  const char* getEnvOrResource(const char* variable, const char* key, const char* defaultValue);
  // A setting that names a file or folder ("home", "ZamPath", "messageDB"), found as
  // getResource finds it: the text that names the file the stored bytes name
  // (plat::SystemPath::fromStored), whole, in a buffer shared by these calls. A value with
  // no exact text form is refused as not set, and the user told so once; else the default.
  const char* getPathResource(const char* key, const char* defaultValue);
  // The environment variable when getEnvText gives it, else getPathResource of the key.
  const char* getEnvOrPathResource(const char* variable, const char* key, const char* defaultValue);

  // Message keys beginning with "&": the translation in the current language,
  // or the key itself when there is none.
  const char* getMessage(const char* key);
  // The translation of a key through the display (when there is one), or the
  // caller's English fallback when the key comes back untranslated.
  static const char* translate(ZamDisplay* display, const char* key, const char* fallback);

  // The language of localised data files ("fr_FR" or "en_US.US-ASCII"), or none.
  ZamSymbol* getCurrentLanguage() const { return currentLanguage_; }
  // Makes the language current for data files and message look-ups, reads
  // again the message files that lacked it, then calls the language-change
  // callbacks in the order they were added.
  void setCurrentLanguage(ZamSymbol* language);
  void addLanguageCallback(ZamLanguageCallback callback, void* argument);
  void removeLanguageCallback(ZamLanguageCallback callback, void* argument);

  // Chooses the language ("ZAMLANG", "lang") and reads the message database
  // file ("ZAMDB", "messageDB", "zamvistra/vistra.dbm"). Called once while
  // the display opens.
  void initDatabase();
  ZamMessageDatabase* getMessageDatabase() const { return database_; }

  // The user search path: directories separated by ";".
  void setPath(const char* text);
  void appendToPath(const char* text);
  void prependToPath(const char* text);
  // The user path joined with ";", or none when it is empty (a shared buffer).
  const char* getPath();
  // Adds a directory to the system path searched after the user path.
  void addSystemDirectory(const char* text);

  // The full path of an existing file: the localised name, then the plain one,
  // each as given, then along the user path, then along the system path. The
  // result lives in a buffer shared by all calls; none when not found.
  const char* findInPath(const ZamPathName& name);
  const char* findInPathName(const char* text);
  // An input stream on the named data: a resource data block of that name, or
  // the file found along the path. The caller owns the stream; none when
  // nothing can be opened.
  std::istream* createStreamInPath(const char* name);
  // A new named bitmap (owned by the caller) of the image of that name, a
  // resource data block or a file along the path: read by the registered
  // readers of its extension, else by the built-in formats; none when the
  // name is not found or no reader takes the data.
  ZamBitmap* readBitmap(const char* name);
  // Turns a path into its language-specific form: "locale/" and the language
  // directory go between its directory and its file name.
  void localizePath(ZamPathName& path) const;

  // Drawing resources: colours, fonts, patterns, line styles, cursors,
  // bitmaps, palettes and looks, made when first asked for.
  ZamDisplayResources* resources();
  std::uint16_t getDepth();
  ZamColor* getDefaultBackground();
  ZamColor* getDefaultForeground();
  // Colours (none when the colour cannot be had); the answer is not locked.
  ZamColor* getColor(const char* name, bool isMutable = false);
  ZamColor* getColorByRGB(std::uint16_t red, std::uint16_t green, std::uint16_t blue, bool isMutable = false);
  ZamColor* getColorByHSV(float hue, float saturation, float value, bool isMutable = false);
  // The nearest existing colour that is not mutable, with its distance (sum
  // of the squared differences of the components divided by 4; 1 when there
  // is none).
  ZamColor* findColor(std::uint16_t red, std::uint16_t green, std::uint16_t blue, std::uint32_t* distance);
  ZamColor* findColorByHSV(float hue, float saturation, float value, std::uint32_t* distance);
  // The colour map of a palette screen as 16-bit components (free entries,
  // and every entry on a true-colour screen, give 0); answers the count.
  int getSystemColors(int count, std::uint16_t* red, std::uint16_t* green, std::uint16_t* blue);

  // Shared palettes: missing attributes take the defaults; an existing
  // palette with the same ten attributes is the answer (not locked).
  ZamPalette* getPalette(ZamColor* background, ZamColor* foreground, ZamPattern* pattern, ZamColorPattern* colorPattern,
                         ZamFont* font, ZamLineStyle* lineStyle, std::uint16_t lineWidth, std::int32_t fillStyle,
                         std::int32_t fillRule, std::int32_t arcMode);
  // The first shared palette of that name, ignoring case.
  ZamPalette* findPaletteEntry(const char* name);
  ZamPalette* getDefaultPalette();

  // Named patterns, colour patterns, line styles, bitmaps and cursors (none
  // when absent).
  ZamPattern* getPattern(const char* name);
  ZamColorPattern* getColorPattern(const char* name);
  ZamLineStyle* getLineStyle(const char* name);
  ZamBitmap* getBitmap(const char* name);
  ZamCursor* getCursor(const char* name);
  // Gives the view the cursor (none: the display's "default") and makes it
  // the current cursor.
  void setCursor(ZamAbstractView* view, ZamCursor* cursor);
  // The display's off-screen bitmap of at least this size (width rounded up
  // to a multiple of 64).
  ZamBitmap* getBufferBitmap(std::uint32_t width, std::uint32_t height);

  // Fonts: by name ("%family-size-styles[-further]", an alias, or a stock or
  // face name taken as a system font), by description, by logical font.
  ZamFont* getFont(const char* name);
  ZamFont* getFont(const char* family, std::uint16_t size, std::uint16_t style);
  ZamFont* getFont(const char* family, std::uint16_t size, std::uint16_t style, const char* further);
  ZamFont* getFont(const ZamLogicalFont& record);
  ZamFont* createSystemFont(const char* name);
  ZamFont* dupFont(ZamFont* font, const char* alias);
  ZamFont* defineFont(const char* alias, const char* key, const char* defaultName);
  // Gives the font its platform font; 0 when none can be had.
  int makeFont(ZamFont* font, const char* faceName);
  ZamFont* getDefaultFont();

  // Drawing on a port: the context of the port now drawing (taken when the
  // port changes), and its release.
  plat::DrawingContext* openDrawing(ZamPort* port);
  void closeDrawing();
  ZamPort* getCurrentPort();
  bool isDumping();

  // Looks: the current look object, the platform's, the current number
  // (0 motif, 1 windows, 2 win95), and the handler of a gadget class (the
  // platform look's, with a warning, when the current look has none).
  ZamLookFeel* getLookFeel();
  ZamLookFeel* getDefaultLookFeel();
  int getLookNumber();
  ZamLFHandler* getLookFeelHandler(ZamClassInfo* record);

  // The settings value of an attribute of an object, looked for under
  // "first.second.attribute" keys ("*" in the keys of the files stands for
  // whole components); none when absent.
  const char* getObjectResource(const char* attribute, const char* second1, const char* second2, const char* first1,
                                const char* first2);

  // Printing: while dumping, all drawing goes to the dump port.
  int initDump(ZamPort* port);
  void endDump();
  void suspendDump();
  void resumeDump();
  ZamPort* getDumpPort();

  // Opening: the full constructor runs init with the pre-open hook; the
  // display is usable when getModuleInstance() is non-zero afterwards.
  ZamDisplay(const char* name, const char* displayName, int argc, char** argv, ZamDisplayHook hook,
             const ZamStartupRecord* colors);
  bool init(ZamDisplayHook hook);
  bool openDisplay();
  void closeDisplay();
  std::uintptr_t getModuleInstance() const { return instance_; }
  bool isOpened() const { return opened_; }
  void setQuitOnClose(bool flag) { quitOnClose_ = flag; }
  int getScreenWidth() const { return screenWidth_; }
  int getScreenHeight() const { return screenHeight_; }
  const char* getHome() const { return home_.c_str(); }
  // Set when a two-button mouse emulates the third button.
  int getEmulationFlag() const { return emulation_; }

  // The trace window, which is also the system window timers are set on.
  ZamTraceWindow* getTraceWindow() const { return traceWindow_; }
  std::uintptr_t getSystemWindow() const;

  // Small services.
  void putClipboard(const char* text, std::size_t length);
  // The clipboard text with each line end as "\n", in a scratch buffer: a
  // "\r\n" as the clipboard holds them, or a lone "\r" as older systems end a
  // line; none when the clipboard holds no text. tooLong, when given, tells
  // whether it held one longer than a clipboard text may be.
  const char* getClipboard(bool* tooLong = nullptr);
  // The same text whole, with its length: one holding a NUL byte goes on past it, where
  // the C string stops there.
  const std::string* getClipboardText(bool* tooLong = nullptr);
  void queryPointer(int* x, int* y, std::uint16_t* modifiers);
  void warpPointer(int x, int y);
  bool hasPendingEvents();
  void getWorkArea(int* x, int* y, int* width, int* height);

  // Views by window handle, the keyboard focus view, the current view and
  // the last button-down event.
  void registerViewWindow(std::uintptr_t window, ZamAbstractView* view);
  void unregisterViewWindow(std::uintptr_t window);
  ZamAbstractView* findViewOfWindow(std::uintptr_t window) const;
  const std::vector<ZamAbstractView*>& viewWindows() const { return viewOrder_; }
  ZamAbstractView* getFocusView() const { return focusView_; }
  void setFocusView(ZamAbstractView* view) { focusView_ = view; }
  bool isFocusBookkeepingSuspended() const { return focusSuspended_; }
  void setFocusBookkeepingSuspended(bool flag) { focusSuspended_ = flag; }
  ZamAbstractView* getCurrentView() const { return currentView_; }
  void setCurrentView(ZamAbstractView* view) { currentView_ = view; }
  ZamEvent* getLastButtonEvent() { return lastButtonEvent_; }
  // Forgets a view that goes away.
  void forgetView(ZamAbstractView* view);

  // Modal views, the most recent first.
  void addModalView(ZamAbstractView* view);
  void removeModalView(ZamAbstractView* view);
  bool isModalView(ZamAbstractView* view);
  ZamAbstractView* getFirstModalView();

 private:
  void releaseResources();

  static ZamPathName* directoryEntry(const std::string& piece);
  void clearPath(ZamList* list);

  std::string name_;
  ZamList* userPath_ = nullptr;
  ZamList* systemPath_ = nullptr;
  std::string pathText_;
  ZamSymbol* currentLanguage_ = nullptr;
  ZamDisplayResources* resources_ = nullptr;

  // Messages.
  ZamMessageDatabase* database_ = nullptr;
  struct LanguageCallback {
    ZamLanguageCallback function;
    void* argument;
  };
  std::vector<LanguageCallback> languageCallbacks_;

  // The window side.
  std::uintptr_t instance_ = 0;
  bool opened_ = false;
  bool quitOnClose_ = true;
  int word100_ = 100;
  int emulation_ = 0;
  int screenWidth_ = 0;
  int screenHeight_ = 0;
  std::string home_;
  std::set<std::string> refusedVariables_;  // "NAME=value" of each variable or setting refused so far
  ZamStartupRecord startup_;
  ZamTraceWindow* traceWindow_ = nullptr;
  std::vector<std::pair<std::uintptr_t, ZamAbstractView*>> windowTable_;
  std::vector<ZamAbstractView*> viewOrder_;
  ZamAbstractView* focusView_ = nullptr;
  bool focusSuspended_ = false;
  ZamAbstractView* currentView_ = nullptr;
  ZamEvent* lastButtonEvent_ = nullptr;
  std::string clipboardBuffer_;
};

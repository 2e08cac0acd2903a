/*
 * Collects trace text in memory and shows it in a scrollable window of its own. New text enters
 * through addText, which appends and measures it and scrolls to the end; paint later draws the
 * visible lines by walking the whole buffer. Window messages arrive at the static procedure, which
 * finds the object through the pointer stored in the window's user data. Scroll offsets are pixels
 * held between 0 and a range, the text's extent less the client size, so a change to either must
 * update the ranges before scrollTo clamps against them. The procedure also forwards timer
 * messages to the toolkit timers.
 */
#include "zamvistra/display/internal/ZamTraceWindow.h"

#include "platform/DrawingContext.h"
#include "platform/FileDialog.h"
#include "platform/Font.h"
#include "platform/Image.h"
#include "platform/MessageBox.h"
#include "platform/SafeSave.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/views/ZamTimer.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

constexpr unsigned kLineDown = 1, kLineUp = 0, kPageUp = 2, kPageDown = 3, kThumbPosition = 4, kTop = 6, kBottom = 7;

// A missing resource gives the fallback, but a value that does not start with a number gives 0,
// which is why the constructor tests width and height for 0 again.
int resourceNumber(ZamDisplay* display, const char* key, int fallback) {
  const char* value = display->getResource(key, nullptr);
  if (value == nullptr) return fallback;
  return std::atoi(value);
}

}  // namespace

const char* const ZamTraceWindow::kClassName = "ZamTTYClass";

ZamTraceWindow::ZamTraceWindow(ZamDisplay* display) {
  plat::WindowSystem& ws = plat::windowSystem();
  ws.registerClass({kClassName,
                    plat::kClassVRedraw | plat::kClassHRedraw | plat::kClassNoClose | plat::kClassByteAlignClient,
                    procedure});
  int width = resourceNumber(display, "TTYw", 0);
  int height = resourceNumber(display, "TTYh", 0);
  if (width == 0) width = 200;
  if (height == 0) height = 100;
  plat::Box area = ws.workArea();
  plat::CreateWindowParams params;
  params.className = kClassName;
  params.title = "ORZO VISTRA Trace";
  params.style = plat::kStyleOverlappedWindow | plat::kStyleVScroll | plat::kStyleHScroll;
  params.width = width;
  params.height = height;
  // Without a configured place the window sits in the lower right corner of the work area: a right
  // edge of 1920 and a width of 200 give x = 1720.
  params.x = resourceNumber(display, "TTYx", area.right - width);
  params.y = resourceNumber(display, "TTYy", area.bottom - height);
  params.createParam = this;
  font_ = plat::Font::stock(plat::kSystemFixedFont);
  if (font_) {
    // At least 1, because measure divides by a tab width made from charWidth_ and paint divides by
    // lineHeight_.
    charWidth_ = std::max(1, font_->metrics().averageCharWidth);
    lineHeight_ = std::max(1, font_->metrics().height + font_->metrics().externalLeading);
  }
  window_ = ws.createWindow(params);
  text_.reserve(1024);
}

ZamTraceWindow::~ZamTraceWindow() {
  plat::WindowSystem& ws = plat::windowSystem();
  // With the user data cleared first, messages sent during destruction find a null self and don't
  // run on an object that is going away.
  if (ws.isWindow(window_)) ws.setUserData(window_, 0);
  ws.destroyWindow(window_);
  plat::Message message;
  // Queued messages are dispatched before the class is unregistered. The bound lets the destructor
  // end even if handlers keep posting new ones. A quit message is posted again for the loop
  // outside and ends the draining.
  for (int i = 0; i < 10000 && ws.peekMessage(message, 0, 0, 0, true); ++i) {
    if (message.number == plat::kMsgQuit) {
      ws.postQuitMessage(int(message.wParam));
      break;
    }
    ws.translateMessage(message);
    ws.dispatchMessage(message);
  }
  ws.unregisterClass(kClassName);
}

// Extends the extent by the new piece alone; lineWidth_ carries over between calls, so a line may
// arrive in parts. A tab moves to the next multiple of four characters: with charWidth_ 8 and
// lineWidth_ 40, (40 / 32 + 1) * 32 gives 64. paint expands tabs to the same stops, and the two
// must stay in step.
void ZamTraceWindow::measure(const char* text, std::size_t length) {
  int tab = 4 * charWidth_;
  if (height_ == 0 && length > 0) height_ = lineHeight_;
  for (std::size_t i = 0; i < length; ++i) {
    char c = text[i];
    if (c == '\r') continue;
    if (c == '\n') {
      lineWidth_ = 0;
      height_ += lineHeight_;
      continue;
    }
    lineWidth_ = c == '\t' ? (lineWidth_ / tab + 1) * tab : lineWidth_ + charWidth_;
    widest_ = std::max(widest_, lineWidth_);
  }
}

// Takes the whole text or none of it. A length of 0 means the text ends at its null character. The
// capacity test counts carriage returns too, although they are not stored.
bool ZamTraceWindow::addText(const char* text, std::size_t length) {
  if (text == nullptr) return false;
  if (length == 0) length = std::strlen(text);
  if (text_.size() + length >= kCapacity) return false;
  for (std::size_t i = 0; i < length; ++i)
    if (text[i] != '\r') text_ += text[i];
  measure(text, length);
  rangeX_ = std::max(0, widest_ - clientWidth_);
  rangeY_ = std::max(0, height_ - clientHeight_);
  scrollTo(scrollX_, rangeY_);
  // scrollTo returns early when the offset stays the same, so the new text needs its own repaint
  // request.
  plat::windowSystem().invalidateRect(window_, nullptr, true);
  return true;
}

void ZamTraceWindow::show(int command) {
  plat::windowSystem().showWindow(window_, command);
  plat::windowSystem().updateWindow(window_);
}

void ZamTraceWindow::reset() {
  int answer = plat::messageBox("Do you want to reset the trace messages ?", "ORZO VISTRA Question",
                                plat::kMessageBoxYesNo | plat::kMessageBoxIconQuestion);
  if (answer != plat::kMessageBoxAnswerYes) return;
  scrollX_ = scrollY_ = rangeX_ = rangeY_ = 0;
  // lineWidth_ must go too, or the next text would be measured from the column where the old text
  // ended.
  widest_ = height_ = lineWidth_ = 0;
  text_.clear();
  plat::windowSystem().showWindow(window_, plat::kShowMinimize);
  plat::windowSystem().showWindow(window_, plat::kShowRestore);
}

void ZamTraceWindow::save() {
  plat::FileDialogRequest request;
  request.save = true;
  request.title = "ORZO VISTRA Trace";
  request.filters.emplace_back("Trace files", "*.log");
  request.overwritePrompt = true;
  std::optional<std::string> name = plat::runFileDialog(request);
  if (!name) return;
  if (plat::saveFileSafely(plat::SystemPath::fromText(*name), text_) != plat::SaveResult::ok) {
    plat::messageBox("Can't write in file " + *name, "ORZO VISTRA Warning",
                     plat::kMessageBoxOk | plat::kMessageBoxIconExclamation);
  }
}

void ZamTraceWindow::paint() {
  plat::WindowSystem& ws = plat::windowSystem();
  plat::PaintInfo info = ws.beginPaint(window_);
  plat::Image* store = ws.backingStore(window_);
  if (store == nullptr || info.region.empty()) {
    ws.endPaint(window_);
    return;
  }
  plat::DrawingContext context(store);
  context.setOrigin(ws.surfaceOrigin(window_));
  context.setSystemClip(info.region);
  context.fillBox(info.paint, plat::Brush::solid(plat::rgb(255, 255, 255)));
  if (font_) context.setFont(font_);
  context.setBackgroundMode(plat::kTransparent);
  int first = scrollY_ / lineHeight_;
  int last = (scrollY_ + clientHeight_) / lineHeight_ + 1;
  int line = 0;
  std::string current;
  auto flush = [&]() {
    if (line >= first && line <= last && !current.empty())
      context.textOut(-scrollX_, line * lineHeight_ - scrollY_, current.data(), int(current.size()));
    current.clear();
    ++line;
  };
  for (char c : text_) {
    if (c == '\n') {
      flush();
    } else if (c == '\t') {
      current.append(4 - current.size() % 4, ' ');
    } else {
      current += c;
    }
  }
  // The last line may have no newline yet, so it is flushed here.
  flush();
  ws.endPaint(window_);
}

void ZamTraceWindow::resized(int width, int height) {
  clientWidth_ = width;
  clientHeight_ = height;
  rangeX_ = std::max(0, widest_ - width);
  rangeY_ = std::max(0, height_ - height);
  // Clamps the old offsets to the new ranges; a larger client area can shrink a range below the
  // current offset.
  scrollTo(scrollX_, scrollY_);
}

void ZamTraceWindow::scrollTo(int x, int y) {
  x = std::clamp(x, 0, rangeX_);
  y = std::clamp(y, 0, rangeY_);
  if (x == scrollX_ && y == scrollY_) return;
  scrollX_ = x;
  scrollY_ = y;
  plat::windowSystem().invalidateRect(window_, nullptr, true);
}

void ZamTraceWindow::scroll(bool vertical, int code, int position) {
  int current = vertical ? scrollY_ : scrollX_;
  int range = vertical ? rangeY_ : rangeX_;
  int line = vertical ? lineHeight_ : charWidth_;
  int target = current;
  switch (code) {
    case kLineUp:
      target -= line;
      break;
    case kLineDown:
      target += line;
      break;
    case kPageUp:
      // A page is a quarter of the whole range, not of the client area: a range of 800 moves by
      // 200.
      target -= range / 4;
      break;
    case kPageDown:
      target += range / 4;
      break;
    case kThumbPosition:
      target = position;
      break;
    case kTop:
      target = 0;
      break;
    case kBottom:
      target = range;
      break;
    default:
      return;
  }
  if (vertical)
    scrollTo(scrollX_, target);
  else
    scrollTo(target, scrollY_);
}

std::intptr_t ZamTraceWindow::procedure(plat::WindowHandle window, unsigned message, std::uintptr_t wParam,
                                        std::intptr_t lParam) {
  plat::WindowSystem& ws = plat::windowSystem();
  auto* self = reinterpret_cast<ZamTraceWindow*>(ws.userData(window));
  switch (message) {
    case plat::kMsgCreate: {
      auto* info = reinterpret_cast<const plat::CreateInfo*>(lParam);
      // Until this runs, self is null, hence the tests of self in the other cases.
      ws.setUserData(window, reinterpret_cast<std::uintptr_t>(info->params->createParam));
      return 0;
    }
    case plat::kMsgTimer:
      ZamDispatchTimer(wParam);
      return 0;
    case plat::kMsgSize:
      if (self) self->resized(plat::lowWord(lParam) & 0xFFFF, plat::highWord(lParam) & 0xFFFF);
      break;
    case plat::kMsgPaint:
      if (self) {
        self->paint();
        return 0;
      }
      break;
    case plat::kMsgChar:
      if (self && wParam == 18) {
        self->reset();
        return 0;
      }
      if (self && wParam == 19) {
        self->save();
        return 0;
      }
      break;
    case plat::kMsgHScroll:
    case plat::kMsgVScroll:
      // The low 16 bits hold the scroll code and the bits above them the position: 0x00780004 is
      // code 4 at position 120.
      if (self) self->scroll(message == plat::kMsgVScroll, int(wParam & 0xFFFF), int(wParam >> 16));
      return 0;
    default:
      break;
  }
  return ws.defaultProcedure(window, message, wParam, lParam);
}

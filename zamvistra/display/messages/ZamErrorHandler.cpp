/*
 * Formats messages into static buffers and sends them to a replaceable handler, a script, the
 * trace writer or a message box. Errors and warnings pass through the current handler, while
 * printed and informative texts go round it. The trace settings are shared by all these routes and
 * are tested before a box is shown.
 */
#include "zamvistra/display/messages/ZamErrorHandler.h"

#include "platform/MessageBox.h"
#include "platform/Profile.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/internal/ZamAtExit.h"
#include "zamvistra/display/messages/ZamInform.h"
#include "zamvistra/display/views/ZamModalScript.h"

#include <cstdarg>
#include <cstdio>
#include "zamvistra/display/internal/ZamText.h"

namespace {

constexpr int kBufferSize = 512;
// One buffer for each kind, so an error raised while a warning is being handled leaves the
// warning's text intact. ZamPrint and ZamInform share printBuffer, which inform reads directly.
char errorBuffer[kBufferSize];
char warningBuffer[kBufferSize];
char printBuffer[kBufferSize];
char traceBuffer[kBufferSize];

ZamErrorHandler* currentHandler = nullptr;

bool traceFlag = false;
ZamTraceWriter traceWriter = nullptr;
void* traceArgument = nullptr;

// Answers whether the text was taken, so that callers can fall back to a box or to stderr. The
// line feed goes out as a second call of the writer.
bool writeToTrace(const char* text) {
  if (!traceFlag || traceWriter == nullptr) return false;
  traceWriter(text, traceArgument);
  traceWriter("\n", traceArgument);
  return true;
}

bool warningsWanted() {
  char value[128];
  plat::getProfileString("OrzoVistra", "Warnings", "", value, sizeof value, plat::SystemPath::fromText("VISTRA.INI"));
  return ZamEqualIgnoringCase(value, "true");
}

// The text of the print buffer, caught by a script, written to the trace or shown in a box.
void inform(const char* title) {
  // A script gets the first chance at the text, and what it captures reaches neither the trace nor
  // a box.
  if (ZamModalScript::capturePrint(printBuffer, title)) return;
  if (writeToTrace(printBuffer)) return;
  plat::messageBox(printBuffer, title, plat::kMessageBoxIconInformation);
}

// A box's title in the language of the program's display, the toolkit's own without one.
const char* boxTitle(const char* key, const char* english) {
  return ZamDisplay::translate(ZamFirstOpenDisplay(), key, english);
}

// Clearing the pointer keeps a later ZamGetErrorHandler from returning the deleted handler; it
// makes a new one instead.
void deleteCurrentHandler() {
  delete currentHandler;
  currentHandler = nullptr;
}

}  // namespace

ZamErrorHandler::~ZamErrorHandler() = default;

void ZamErrorHandler::error(const char* text) {
  if (writeToTrace(text)) return;
  plat::messageBox(text, boxTitle("&ZamErrorTitle", "OrzoVistra Error"), plat::kMessageBoxIconStop);
}

void ZamErrorHandler::warning(const char* text) {
  // Tests the flag and not the result of the write: with tracing on but no writer set, the warning
  // is dropped without a box.
  if (traceFlag) {
    writeToTrace(text);
    return;
  }
  if (warningsWanted())
    plat::messageBox(text, boxTitle("&ZamWarningTitle", "OrzoVistra Warning"), plat::kMessageBoxIconExclamation);
}

void ZamError(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(errorBuffer, kBufferSize, format, arguments);
  va_end(arguments);
  ZamGetErrorHandler()->error(errorBuffer);
}

void ZamWarning(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(warningBuffer, kBufferSize, format, arguments);
  va_end(arguments);
  // The handler decides whether the warning is shown; the text is formatted in either case.
  ZamGetErrorHandler()->warning(warningBuffer);
}

void ZamPrint(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(printBuffer, kBufferSize, format, arguments);
  va_end(arguments);
  inform(" ");
}

void ZamInform(const char* title, const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(printBuffer, kBufferSize, format, arguments);
  va_end(arguments);
  inform(title != nullptr ? title : " ");
}

void ZamTrace(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(traceBuffer, kBufferSize, format, arguments);
  va_end(arguments);
  if (!writeToTrace(traceBuffer)) std::fprintf(stderr, "%s\n", traceBuffer);
}

void ZamSetErrorHandler(ZamErrorHandler* handler) {
  // Installing the current handler again must do nothing, since the delete below would free the
  // object about to be stored. Null is allowed and brings back the default handler at the next
  // request.
  if (handler == currentHandler) return;
  delete currentHandler;
  currentHandler = handler;
}

ZamErrorHandler* ZamGetErrorHandler() {
  if (currentHandler == nullptr) {
    currentHandler = new ZamErrorHandler;
    ZamAtExit(deleteCurrentHandler);
  }
  return currentHandler;
}

void ZamSetTrace(bool flag, ZamTraceWriter writer, void* argument) {
  traceFlag = flag;
  traceWriter = writer;
  traceArgument = argument;
}

bool ZamGetTraceFlag() { return traceFlag; }

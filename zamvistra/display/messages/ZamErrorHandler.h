// The toolkit's error sink: every error, warning and informative message of the
// toolkit goes through ZamError, ZamWarning and ZamPrint to one replaceable
// handler.
#pragma once

#define ZAM_PRINTF_LIKE(f, a) __attribute__((format(printf, f, a)))

class ZamErrorHandler {
 public:
  virtual ~ZamErrorHandler();
  // The default handler shows a message box, or writes to the trace output
  // when tracing is on.
  virtual void error(const char* text);
  // Shown only when tracing is on or "VISTRA.INI" says [OrzoVistra] Warnings=true.
  virtual void warning(const char* text);
};

// Formats into the sink's own 512-byte buffer (cut to 511 characters) and
// passes the text on. The buffer is reused by the next call of the same kind.
void ZamError(const char* format, ...) ZAM_PRINTF_LIKE(1, 2);
void ZamWarning(const char* format, ...) ZAM_PRINTF_LIKE(1, 2);
void ZamPrint(const char* format, ...) ZAM_PRINTF_LIKE(1, 2);

// Deletes the handler installed before and installs this one (owned from now on).
void ZamSetErrorHandler(ZamErrorHandler* handler);
// The current handler; the default one is made at the first call.
ZamErrorHandler* ZamGetErrorHandler();

// The trace output: while the trace flag is set, errors, warnings and printed
// messages are written there, each followed by a line feed, and no box shows.
using ZamTraceWriter = void (*)(const char* text, void* argument);
void ZamSetTrace(bool flag, ZamTraceWriter writer, void* argument);
bool ZamGetTraceFlag();

#pragma once
// The one reader of the kernel's output, as it comes: bytes are given as they are read
// from the kernel's pipe (a few at a time, or the whole output at once), and the reader
// reports what the windowed program follows while the kernel runs (its phase lines, the
// start of its results, an error record before them), then, once the output has ended,
// the answer: the results read into the link, or why not.
//
// The protocol: progress lines; "#60" and "#96" are markers and skipped; "#50" starts an
// error record of four lines, the last of them "<routine> : Erreur=<code> (<message>)";
// after "#40" the rest of the output is the result text (kept up to kKernelOutputLimit
// bytes), which the kernel always ends with its end record ("#50", four lines, "#95").

#include "model/KernelAnswer.h"
#include "model/KernelOutputLines.h"

#include <cstddef>
#include <optional>
#include <string>

class Link;

// The most of the kernel's output that is kept.
constexpr std::size_t kKernelOutputLimit = 512000;

// What a line before the results says.
enum class KernelOutputEvent {
  phase,        // a progress line: the text of the phase
  results,      // "#40": the result text follows
  errorRecord,  // a whole error record: its message line
};

// How the kernel's process ended, as the caller saw it.
struct KernelEnd {
  int exitStatus = -1;     // -1 when it did not exit normally
  int signalNumber = 0;    // the signal that ended it, if one did
  bool outputCut = false;  // its output went past what the caller kept (said in a failure's message)
};

class KernelOutputReader {
 public:
  // Takes the next bytes of the output. Before the results they are cut into lines that
  // next() gives; after "#40" they are kept for the results, up to the limit.
  void take(const std::string& bytes);
  // The next line that says something, with its text; false while no whole line is
  // waiting, and always after the results began or an error record came.
  bool next(KernelOutputEvent& event, std::string& text);
  // True once "#40" was read.
  bool inResults() const { return stage_ == Stage::results; }
  // The code of the error record, once one came (before the results, or within them).
  std::optional<int> recordCode() const { return recordCode_; }

  // The answer once the output has ended: the results parsed into the link (its
  // results-valid flag set), or the failure and its message. A whole error record before
  // the results gives its message; a signal is named; a short error record or no results
  // give the exit status; results that cannot be read, that miss the end record or that
  // an error record follows are refused.
  KernelAnswer finish(const KernelEnd& end, Link& link);

 private:
  enum class Stage { phases, errorRecord, recordRead, results };

  bool handleLine(const std::string& line, KernelOutputEvent& event, std::string& text);
  KernelAnswer finishResults(const KernelEnd& end, Link& link);

  KernelOutputLines lines_;
  Stage stage_ = Stage::phases;
  int recordLines_ = 0;
  std::string recordMessage_;
  std::optional<int> recordCode_;
  std::string results_;
};

// The code of an error record's message line ("<routine> : Erreur=<code> (<message>)"),
// or fallback when the line carries none.
int errorRecordCode(const std::string& line, int fallback);

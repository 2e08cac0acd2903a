#include "model/KernelOutputReader.h"

#include "model/KernelResultParser.h"
#include "model/Link.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace {

// The lines of an error record after its "#50", the last of them carrying the message.
constexpr int kRecordLines = 4;

std::string withCode(const char* format, int code) {
  char text[120];
  std::snprintf(text, sizeof text, format, code);
  return text;
}

// The kernel ended without results and without a whole error record.
std::string kernelCodeText(int exitStatus) {
  return withCode(
      "Erreur retourn\xE9"
      "e par le noyau: code = %d",
      exitStatus);
}

std::string shortRecordText(int exitStatus) {
  return withCode(
      "Erreur retourn\xE9"
      "e par le noyau, code = %d",
      exitStatus);
}

std::string recordText(const std::string& message) {
  return "Erreur retourn\xE9"
         "e par le noyau:\n'" +
         message + "'";
}

// The message line of the first error record of text, when a whole one is there.
std::optional<std::string> recordMessageIn(const std::string& text) {
  KernelOutputLines lines;
  lines.append(text);
  lines.append("\n");
  std::string line;
  while (lines.next(line)) {
    if (line != "#50") continue;
    int read = 0;
    while (read < kRecordLines && lines.next(line)) ++read;
    if (read == kRecordLines) return line;
    return std::nullopt;
  }
  return std::nullopt;
}

KernelAnswer failure(Computation result, std::string message) { return KernelAnswer{result, std::move(message)}; }

}  // namespace

int errorRecordCode(const std::string& line, int fallback) {
  const std::string key = "Erreur=";
  const std::size_t at = line.find(key);
  if (at == std::string::npos) return fallback;
  const char* start = line.c_str() + at + key.size();
  char* end = nullptr;
  const long code = std::strtol(start, &end, 10);
  if (end == start || code < -999999 || code > 999999) return fallback;
  return static_cast<int>(code);
}

void KernelOutputReader::take(const std::string& bytes) {
  if (stage_ == Stage::results) {
    const std::size_t room = kKernelOutputLimit - std::min(kKernelOutputLimit, results_.size());
    results_.append(bytes, 0, room);
    return;
  }
  lines_.append(bytes);
}

bool KernelOutputReader::next(KernelOutputEvent& event, std::string& text) {
  std::string line;
  while (stage_ != Stage::results && stage_ != Stage::recordRead && lines_.next(line)) {
    if (handleLine(line, event, text)) return true;
  }
  return false;
}

bool KernelOutputReader::handleLine(const std::string& line, KernelOutputEvent& event, std::string& text) {
  if (stage_ == Stage::errorRecord) {
    if (++recordLines_ < kRecordLines) return false;
    stage_ = Stage::recordRead;
    recordMessage_ = line;
    recordCode_ = errorRecordCode(line, -1);
    event = KernelOutputEvent::errorRecord;
    text = line;
    return true;
  }
  if (line == "#60" || line == "#96") return false;
  if (line == "#50") {
    stage_ = Stage::errorRecord;
    recordLines_ = 0;
    return false;
  }
  if (line == "#40") {
    stage_ = Stage::results;
    results_.clear();
    take(lines_.takeRest());
    event = KernelOutputEvent::results;
    text.clear();
    return true;
  }
  event = KernelOutputEvent::phase;
  text = line;
  return true;
}

KernelAnswer KernelOutputReader::finish(const KernelEnd& end, Link& link) {
  // Lines still waiting are read first: the caller may not have asked for them.
  KernelOutputEvent event;
  std::string text;
  while (next(event, text)) {}
  link.setResultsValid(0);
  if (stage_ == Stage::recordRead) {
    if (recordCode_ == -1) recordCode_ = end.exitStatus;
    return failure(Computation::kernelFailed, recordText(recordMessage_));
  }
  if (end.signalNumber != 0) return failure(Computation::kernelFailed, kernelSignalText(end.signalNumber));
  if (stage_ == Stage::errorRecord) return failure(Computation::kernelFailed, shortRecordText(end.exitStatus));
  if (stage_ != Stage::results) return failure(Computation::kernelFailed, kernelCodeText(end.exitStatus));
  KernelAnswer answer = finishResults(end, link);
  if (answer.result != Computation::done && end.outputCut) {
    answer.message += withCode(
        "\n(sortie du noyau coup\xE9"
        "e apr\xE8s %d octets)",
        int(kKernelOutputLimit));
  }
  return answer;
}

KernelAnswer KernelOutputReader::finishResults(const KernelEnd& end, Link& link) {
  std::istringstream text(results_);
  const bool read = readResults(text, link);
  // Results count only once the kernel is known to have ended well.
  link.setResultsValid(0);
  if (!read) return failure(Computation::resultsUnreadable, "erreur de lecture des resultats");
  if (!hasEndRecord(results_)) return failure(Computation::kernelFailed, missingEndRecordText());
  // The end record says how the kernel ended; a code other than 0 there, or an exit
  // status other than 0, means the kernel failed after writing its results.
  const std::optional<std::string> message = recordMessageIn(results_);
  recordCode_ = message ? errorRecordCode(*message, end.exitStatus) : end.exitStatus;
  if (*recordCode_ != 0 || end.exitStatus != 0) {
    return failure(Computation::kernelFailed,
                   message && !message->empty() ? recordText(*message) : kernelCodeText(end.exitStatus));
  }
  link.setResultsValid(1);
  return KernelAnswer{Computation::done, std::string()};
}

/*
 * Holds one program-wide state with the queued answers for modal windows and the record of what
 * was opened and printed. A run calls start, then pushes its answers, and modal calls fetch them
 * through take in the order they were pushed. Stopping replaces the whole state, so results must
 * be read before that.
 */
#include "zamvistra/display/views/ZamModalScript.h"

#include "zamvistra/display/views/ZamView.h"

#include <algorithm>
#include <utility>

namespace {

const char* kindName(ZamModalScript::Kind kind) {
  switch (kind) {
    case ZamModalScript::kApply:
      return "apply";
    case ZamModalScript::kCancel:
      return "cancel";
    case ZamModalScript::kFileName:
      return "file name";
    case ZamModalScript::kColor:
      return "colour";
    case ZamModalScript::kPrinter:
      return "printer";
    case ZamModalScript::kPdfFile:
      return "PDF file";
  }
  return "?";
}

}  // namespace

ZamModalScript::State& ZamModalScript::state() {
  static State s;
  return s;
}

void ZamModalScript::start(FailureReporter reporter) {
  // Clears what an earlier run left, so answers pushed before start are lost.
  stop();
  state().on = true;
  state().reporter = std::move(reporter);
}

void ZamModalScript::stop() { state() = State(); }

bool ZamModalScript::isOn() { return state().on; }

void ZamModalScript::push(Answer answer) { state().answers.push_back(std::move(answer)); }

void ZamModalScript::pushApply(std::function<void(ZamView*)> inspect) {
  Answer answer;
  answer.kind = kApply;
  answer.inspect = std::move(inspect);
  push(std::move(answer));
}

void ZamModalScript::pushCancel(std::function<void(ZamView*)> inspect) {
  Answer answer;
  answer.kind = kCancel;
  answer.inspect = std::move(inspect);
  push(std::move(answer));
}

void ZamModalScript::pushFileName(const std::string& name) {
  Answer answer;
  answer.kind = kFileName;
  answer.text = name;
  push(std::move(answer));
}

void ZamModalScript::pushColor(std::uint16_t red, std::uint16_t green, std::uint16_t blue) {
  Answer answer;
  answer.kind = kColor;
  answer.red = red;
  answer.green = green;
  answer.blue = blue;
  push(std::move(answer));
}

std::size_t ZamModalScript::pending() { return state().answers.size(); }

// Does not look at the on flag itself. A null view is recorded with an empty name and title.
bool ZamModalScript::take(ZamView* view, const char* what, std::initializer_list<Kind> accepted, Answer& answer) {
  State& s = state();
  Opened record;
  if (view != nullptr) {
    record.name = view->getName();
    record.title = view->getTitle();
  }
  // Recorded before the checks, so opened also lists the windows that got no answer.
  s.opened.push_back(record);
  std::string subject = std::string(what ? what : "modal window") + " \"" + record.name + "\"";
  if (s.answers.empty()) {
    if (s.reporter) s.reporter(subject + " opened with no scripted answer queued");
    return false;
  }
  Kind kind = s.answers.front().kind;
  // A refused answer stays in front and blocks those behind it: a colour at the head fails each
  // call that accepts just kApply and kCancel until some call takes the colour.
  if (std::find(accepted.begin(), accepted.end(), kind) == accepted.end()) {
    if (s.reporter) s.reporter(subject + " cannot take the scripted answer " + kindName(kind));
    return false;
  }
  answer = std::move(s.answers.front());
  // Removed before the inspection runs, so a modal window opened from inside it gets the next
  // answer and not this one again.
  s.answers.pop_front();
  if (answer.inspect) answer.inspect(view);
  return true;
}

const std::vector<ZamModalScript::Opened>& ZamModalScript::opened() { return state().opened; }

const std::vector<std::string>& ZamModalScript::prints() { return state().prints; }

const std::vector<std::string>& ZamModalScript::printTitles() { return state().printTitles; }

bool ZamModalScript::capturePrint(const char* text, const char* title) {
  if (!state().on) return false;
  // Text and title are added together, so the same index in both lists belongs to one print; null
  // is kept as an empty string.
  state().prints.emplace_back(text ? text : "");
  state().printTitles.emplace_back(title ? title : "");
  return true;
}

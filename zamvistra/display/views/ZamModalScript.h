// Answers for modal windows given in advance, so that headless runs and
// tests can open a dialog, see what it showed and answer it without a
// user. While the script is on, every modal call takes the next answer of
// the queue instead of waiting for input; a modal call that finds the
// queue empty (or an answer of the wrong kind) is reported to the failure
// reporter and treated as cancelled. The script also catches the texts of
// ZamPrint. It is off unless a test or a headless run turns it on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

class ZamView;

class ZamModalScript {
 public:
  enum Kind { kApply, kCancel, kFileName, kColor, kPrinter, kPdfFile };

  struct Answer {
    Kind kind = kApply;
    // The file name, printer name or PDF file name.
    std::string text;
    std::uint16_t red = 0, green = 0, blue = 0;
    // Runs while the modal window is shown, before it is answered.
    std::function<void(ZamView*)> inspect;
  };

  // What a modal call showed: the window's name and title.
  struct Opened {
    std::string name;
    std::string title;
  };

  using FailureReporter = std::function<void(const std::string& message)>;

  // Turns the script on with an empty queue and no record.
  static void start(FailureReporter reporter);
  // Turns it off and forgets the queue, the record and the prints.
  static void stop();
  static bool isOn();

  static void push(Answer answer);
  static void pushApply(std::function<void(ZamView*)> inspect = nullptr);
  static void pushCancel(std::function<void(ZamView*)> inspect = nullptr);
  static void pushFileName(const std::string& name);
  static void pushColor(std::uint16_t red, std::uint16_t green, std::uint16_t blue);
  static std::size_t pending();

  // Used by a modal call: records the window, then hands out the next
  // answer when it is one of the accepted kinds. False (reported, the
  // answer left in the queue) otherwise. The inspection runs here.
  static bool take(ZamView* view, const char* what, std::initializer_list<Kind> accepted, Answer& answer);

  static const std::vector<Opened>& opened();
  // The texts of ZamPrint and ZamInform while the script is on, and the title of each.
  static const std::vector<std::string>& prints();
  static const std::vector<std::string>& printTitles();
  // True when the script took the text.
  static bool capturePrint(const char* text, const char* title = " ");

 private:
  struct State {
    bool on = false;
    FailureReporter reporter;
    std::deque<Answer> answers;
    std::vector<Opened> opened;
    std::vector<std::string> prints;
    std::vector<std::string> printTitles;
  };
  static State& state();
};

// Times the editing of a long text field on the headless window system:
// each step is the key (or click, or paste) sent to a shown field with the
// focus, then the paint it asks for; none should cost more for a longer text
// but the paste, which inserts its characters one by one. The last steps do
// the same in a number field, whose every character is checked as a number.
// Each round of a step is checked for the length of text it must leave, and a
// step that moves the cursor for the cursor and the selection it must leave, so
// that a key, a click or a paste the field did not take is not timed unnoticed:
// the program says which and exits with 1.
//
//     text_field_bench [characters] [rounds]
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/display/views/ZamView.h"
#include "zamvistra/gadgets/ZamGadgetContainer.h"
#include "zamvistra/gadgets/ZamGadgetModule.h"
#include "zamvistra/gadgets/fields/ZamNumberField.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The pointer's height in the panel, on the plain field's row.
constexpr std::int32_t kPointerY = 22;

// A station name as the catalogues hold them, repeated to the length asked.
std::string longText(int characters) {
  const std::string word = "Saint-Rapha\xEBl 04 ";
  std::string text;
  while (int(text.size()) < characters) text += word;
  text.resize(std::size_t(characters));
  return text;
}

// A number of the length asked.
std::string longNumber(int characters) {
  std::string digits;
  while (int(digits.size()) < characters) digits += char('0' + (digits.size() * 7 + 3) % 10);
  return digits;
}

struct Bench {
  explicit Bench(int characters) : text(longText(characters)), number(longNumber(characters)) {
    ZamGadgetModuleInit();
    display = new ZamDisplay("TextFieldBench", nullptr, 0, nullptr, nullptr, nullptr);
    display->setQuitOnClose(false);
    panel = new ZamGadgetContainer(display, "panel", nullptr, ZamRect{0, 0, 320, 100}, ZamViewPopup, true, 0);
    panel->setBackground(display->getColor("white"));
    field = new ZamTextField(display, "", ZamRect{10, 10, 300, 24}, 2);
    panel->addObject("field", field, false);
    numberField = new ZamNumberField(display, 0, ZamRect{10, 50, 300, 24}, 2);
    panel->addObject("number", numberField, false);
    panel->setFocus(field);
    ZamView::showPendingViews();
    ZamDispatchPending();
  }
  ~Bench() {
    delete panel;
    delete display;
  }

  void send(std::uint32_t type, std::uint16_t detail, std::uint16_t modifiers = 0, std::int32_t x = 0) {
    ZamEvent event;
    event.type = type;
    event.detail = detail;
    event.modifiers = modifiers;
    event.x = x;
    event.y = kPointerY;
    panel->takeInput(event);
  }
  // A key pressed and released, and the paint it asked for.
  void key(std::uint16_t code, std::uint16_t modifiers = 0) {
    send(ZamKeyDown, code, modifiers);
    send(ZamKeyUp, code, modifiers);
    ZamDispatchPending();
  }
  void click(std::int32_t x) {
    send(ZamButtonDown, 1, 0, x);
    send(ZamButtonUp, 1, ZamLeftButtonMask, x);
    ZamDispatchPending();
  }
  // The field holding the long text, the cursor at its start.
  void reset() {
    focus(field);
    field->setLabel(text.c_str(), false);
    key(ZamKeyHome);
  }
  // The number field with the focus holding a text, the cursor at its end,
  // and the clipboard holding the long number.
  void resetNumber(const std::string& digits) {
    focus(numberField);
    display->putClipboard(number.c_str(), number.size());
    numberField->setLabel(digits.c_str(), false);
    key(ZamKeyEnd);
  }
  void focus(ZamTextField* target) {
    if (ZamTextField::focusedField() == target) return;
    panel->setFocus(target);
    ZamDispatchPending();
  }

  std::string text;
  std::string number;
  ZamDisplay* display = nullptr;
  ZamGadgetContainer* panel = nullptr;
  ZamTextField* field = nullptr;
  ZamNumberField* numberField = nullptr;
};

struct Step {
  const char* name;
  std::function<void(Bench&)> prepare;       // not timed
  std::function<void(Bench&)> run;           // timed
  std::function<std::string(Bench&)> wrong;  // checked after each round: what the step left wrong, or nothing
};

int length(const std::string& text) { return int(text.size()); }

// The length of the text a field holds, against the length a step must leave: a paste that
// took less than the whole text, or a digit refused, would time something else.
std::string lengthWrong(const ZamTextField& field, int wanted) {
  if (field.getLength() == wanted) return {};
  return "the field holds " + std::to_string(field.getLength()) + " characters, not " + std::to_string(wanted);
}

// The whole text and the cursor and the selection a step that moves the cursor must leave
// in the plain field: End from the start or Home from the end left undone would leave the
// cursor where it was.
std::string cursorWrong(const Bench& b, int cursor, int selectionStart, int selectionEnd) {
  const ZamTextField& f = *b.field;
  std::string wrong = lengthWrong(f, length(b.text));
  if (!wrong.empty()) return wrong;
  if (f.getCursorPosition() == cursor && f.getSelectionStart() == selectionStart && f.getSelectionEnd() == selectionEnd)
    return {};
  return "the cursor is at " + std::to_string(f.getCursorPosition()) + ", the selection from " +
         std::to_string(f.getSelectionStart()) + " to " + std::to_string(f.getSelectionEnd()) + ", not at " +
         std::to_string(cursor) + ", from " + std::to_string(selectionStart) + " to " + std::to_string(selectionEnd);
}

// The click lands on the character boundary under the pointer, within the text's last
// visible characters, which End shows: before the end, where End left the cursor.
constexpr int kClickX = 200;

std::string clickWrong(const Bench& b) {
  const int under = b.field->positionToIndex(ZamPoint{kClickX, kPointerY});
  if (under >= length(b.text)) return "the click's point is not within the text before its end";
  return cursorWrong(b, under, under, under);
}

const std::vector<Step>& steps() {
  static const std::vector<Step> list = {
      {"End", [](Bench& b) { b.reset(); }, [](Bench& b) { b.key(ZamKeyEnd); },
       [](Bench& b) {
         const int end = length(b.text);
         return cursorWrong(b, end, end, end);
       }},
      {"Home", [](Bench& b) { b.reset(), b.key(ZamKeyEnd); }, [](Bench& b) { b.key(ZamKeyHome); },
       [](Bench& b) { return cursorWrong(b, 0, 0, 0); }},
      {"Shift+Home", [](Bench& b) { b.reset(), b.key(ZamKeyEnd); }, [](Bench& b) { b.key(ZamKeyHome, ZamShiftMask); },
       [](Bench& b) { return cursorWrong(b, 0, 0, length(b.text)); }},
      {"letter at the end", [](Bench& b) { b.reset(), b.key(ZamKeyEnd); }, [](Bench& b) { b.key('x'); },
       [](Bench& b) { return lengthWrong(*b.field, length(b.text) + 1); }},
      {"letter at the start", [](Bench& b) { b.reset(); }, [](Bench& b) { b.key('x'); },
       [](Bench& b) { return lengthWrong(*b.field, length(b.text) + 1); }},
      {"BackSpace at the end", [](Bench& b) { b.reset(), b.key(ZamKeyEnd); }, [](Bench& b) { b.key(ZamKeyBackSpace); },
       [](Bench& b) { return lengthWrong(*b.field, length(b.text) - 1); }},
      {"click at the end", [](Bench& b) { b.reset(), b.key(ZamKeyEnd); }, [](Bench& b) { b.click(kClickX); },
       [](Bench& b) { return clickWrong(b); }},
      {"paste of the text",
       [](Bench& b) {
         b.focus(b.field), b.field->setLabel("", false), b.key(ZamKeyHome);
         b.display->putClipboard(b.text.c_str(), b.text.size());
       },
       [](Bench& b) { b.key(22); }, [](Bench& b) { return lengthWrong(*b.field, length(b.text)); }},
      {"paste in the middle",
       [](Bench& b) {
         b.reset(), b.field->setCursorPosition(b.field->getLength() / 2);
         b.display->putClipboard(b.text.c_str(), b.text.size());
       },
       [](Bench& b) { b.key(22); }, [](Bench& b) { return lengthWrong(*b.field, 2 * length(b.text)); }},
      {"number: paste", [](Bench& b) { b.resetNumber(""); }, [](Bench& b) { b.key(22); },
       [](Bench& b) { return lengthWrong(*b.numberField, length(b.number)); }},
      {"number: paste in middle",
       [](Bench& b) { b.resetNumber(b.number), b.numberField->setCursorPosition(b.numberField->getLength() / 2); },
       [](Bench& b) { b.key(22); }, [](Bench& b) { return lengthWrong(*b.numberField, 2 * length(b.number)); }},
      {"number: next digit", [](Bench& b) { b.resetNumber(b.number), b.key('7'); }, [](Bench& b) { b.key('7'); },
       [](Bench& b) { return lengthWrong(*b.numberField, length(b.number) + 2); }},
      {"number: digit at end", [](Bench& b) { b.resetNumber(b.number); }, [](Bench& b) { b.key('7'); },
       [](Bench& b) { return lengthWrong(*b.numberField, length(b.number) + 1); }},
  };
  return list;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  std::size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  int characters = argc > 1 ? std::atoi(argv[1]) : 32000;
  int rounds = argc > 2 ? std::atoi(argv[2]) : 20;
  if (characters < 1 || characters > 1000000 || rounds < 1) {
    std::fprintf(stderr, "usage: text_field_bench [characters 1..1000000] [rounds]\n");
    return 2;
  }
  Bench bench(characters);
  std::printf("a field of %d characters, %d rounds: median wall and processor times of a step, and the largest\n",
              characters, rounds);
  std::printf("%-22s %12s %12s %12s\n", "", "wall (us)", "cpu (us)", "largest (us)");
  int status = 0;
  for (const Step& step : steps()) {
    std::vector<double> walls, cpus;
    for (int i = 0; i < rounds; ++i) {
      step.prepare(bench);
      Clock::time_point start = Clock::now();
      std::clock_t cpuStart = std::clock();
      step.run(bench);
      cpus.push_back(double(std::clock() - cpuStart) * 1e6 / CLOCKS_PER_SEC);
      walls.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
      const std::string wrong = step.wrong(bench);
      if (!wrong.empty()) {
        std::fprintf(stderr, "%s: %s\n", step.name, wrong.c_str());
        status = 1;
      }
    }
    std::printf("%-22s %12.1f %12.1f %12.1f\n", step.name, median(walls), median(cpus),
                *std::max_element(walls.begin(), walls.end()));
    std::fflush(stdout);
  }
  return status;
}

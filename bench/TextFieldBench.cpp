// Times the editing of a long text field on the headless window system:
// each step is the key (or click, or paste) sent to a shown field with the
// focus, then the paint it asks for; none should cost more for a longer text
// but the paste, which inserts its characters one by one. The last steps do
// the same in a number field, whose every character is checked as a number.
// Each round of a step is checked for the length of text it must leave, so that
// a key or a paste the field refused is not timed unnoticed: the program says
// which and exits with 1.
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
    event.y = 22;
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

// The length of the text a step left in its field, and the length it must leave: a paste
// that took less than the whole text, or a digit refused, would time something else.
struct Length {
  int held;
  int wanted;
};

struct Step {
  const char* name;
  std::function<void(Bench&)> prepare;  // not timed
  std::function<void(Bench&)> run;      // timed
  std::function<Length(Bench&)> left;   // checked after each round
};

int length(const std::string& text) { return int(text.size()); }

// What a step left in the plain field and in the number field, against what it must leave.
Length inField(const Bench& b, int wanted) { return {b.field->getLength(), wanted}; }
Length inNumber(const Bench& b, int wanted) { return {b.numberField->getLength(), wanted}; }

const std::vector<Step>& steps() {
  static const std::vector<Step> list = {
      {"End", [](Bench& b) { b.reset(); }, [](Bench& b) { b.key(ZamKeyEnd); },
       [](Bench& b) { return inField(b, length(b.text)); }},
      {"Home", [](Bench& b) { b.reset(), b.key(ZamKeyEnd); }, [](Bench& b) { b.key(ZamKeyHome); },
       [](Bench& b) { return inField(b, length(b.text)); }},
      {"Shift+Home", [](Bench& b) { b.reset(), b.key(ZamKeyEnd); }, [](Bench& b) { b.key(ZamKeyHome, ZamShiftMask); },
       [](Bench& b) { return inField(b, length(b.text)); }},
      {"letter at the end", [](Bench& b) { b.reset(), b.key(ZamKeyEnd); }, [](Bench& b) { b.key('x'); },
       [](Bench& b) { return inField(b, length(b.text) + 1); }},
      {"letter at the start", [](Bench& b) { b.reset(); }, [](Bench& b) { b.key('x'); },
       [](Bench& b) { return inField(b, length(b.text) + 1); }},
      {"BackSpace at the end", [](Bench& b) { b.reset(), b.key(ZamKeyEnd); }, [](Bench& b) { b.key(ZamKeyBackSpace); },
       [](Bench& b) { return inField(b, length(b.text) - 1); }},
      {"click at the end", [](Bench& b) { b.reset(), b.key(ZamKeyEnd); }, [](Bench& b) { b.click(200); },
       [](Bench& b) { return inField(b, length(b.text)); }},
      {"paste of the text",
       [](Bench& b) {
         b.focus(b.field), b.field->setLabel("", false), b.key(ZamKeyHome);
         b.display->putClipboard(b.text.c_str(), b.text.size());
       },
       [](Bench& b) { b.key(22); }, [](Bench& b) { return inField(b, length(b.text)); }},
      {"paste in the middle",
       [](Bench& b) {
         b.reset(), b.field->setCursorPosition(b.field->getLength() / 2);
         b.display->putClipboard(b.text.c_str(), b.text.size());
       },
       [](Bench& b) { b.key(22); }, [](Bench& b) { return inField(b, 2 * length(b.text)); }},
      {"number: paste", [](Bench& b) { b.resetNumber(""); }, [](Bench& b) { b.key(22); },
       [](Bench& b) { return inNumber(b, length(b.number)); }},
      {"number: paste in middle",
       [](Bench& b) { b.resetNumber(b.number), b.numberField->setCursorPosition(b.numberField->getLength() / 2); },
       [](Bench& b) { b.key(22); }, [](Bench& b) { return inNumber(b, 2 * length(b.number)); }},
      {"number: next digit", [](Bench& b) { b.resetNumber(b.number), b.key('7'); }, [](Bench& b) { b.key('7'); },
       [](Bench& b) { return inNumber(b, length(b.number) + 2); }},
      {"number: digit at end", [](Bench& b) { b.resetNumber(b.number); }, [](Bench& b) { b.key('7'); },
       [](Bench& b) { return inNumber(b, length(b.number) + 1); }},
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
      const Length left = step.left(bench);
      if (left.held != left.wanted) {
        std::fprintf(stderr, "%s: the field holds %d characters, not %d\n", step.name, left.held, left.wanted);
        status = 1;
      }
    }
    std::printf("%-22s %12.1f %12.1f %12.1f\n", step.name, median(walls), median(cpus),
                *std::max_element(walls.begin(), walls.end()));
    std::fflush(stdout);
  }
  return status;
}

// The text field and the input method of its window: which hooks it calls
// as it becomes editable or read-only, takes and loses the focus, is clicked,
// moved or given another font, and how it reads a typed key's text.
#include "zamvistra/gadgets/fields/ZamTextField.h"

#include "zamvistra/display/drawing/ZamTransformer.h"
#include "zamvistra/display/resources/ZamColor.h"
#include "zamvistra/display/resources/ZamFont.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/display/views/ZamIC.h"
#include "zamvistra/gadgets/FieldPanel.h"

#include <cstdio>
#include <cstring>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace {

// What the input method answers to one lookup: a status and a text.
struct Lookup {
  int status;
  const char* text;
};

// A text field that notes each input-method hook it calls, with the
// attributes it passes and the point of "imPoint", before the hook runs; a
// lookup takes its answer from a script when one is given.
struct RecordingField : ZamTextField {
  RecordingField(ZamDisplay* display, const char* text) : ZamTextField(display, text, ZamRect{10, 20, 150, 24}, 2) {}

  void imOpen() override {
    calls.push_back("imOpen");
    ZamTextField::imOpen();
  }
  void imClose() override {
    calls.push_back("imClose");
    ZamTextField::imClose();
  }
  void imSetFocus(int count, const ZamICValue* values) override {
    calls.push_back("imSetFocus" + described(count, values));
    ZamTextField::imSetFocus(count, values);
  }
  void imUnsetFocus() override {
    calls.push_back("imUnsetFocus");
    ZamTextField::imUnsetFocus();
  }
  void imSetValues(int count, const ZamICValue* values) override {
    calls.push_back("imSetValues" + described(count, values));
    ZamTextField::imSetValues(count, values);
  }
  int imLookupString(const ZamEvent& event, char* buffer, int size, int* status) override {
    calls.push_back("imLookupString " + std::to_string(size));
    if (script.empty()) return ZamTextField::imLookupString(event, buffer, size, status);
    Lookup answer = script.front();
    script.pop_front();
    *status = answer.status;
    if (answer.status != 0) return 0;
    std::strcpy(buffer, answer.text);
    return int(std::strlen(answer.text));
  }

  // Each attribute's name, with the point's place and the colours' values.
  static std::string described(int count, const ZamICValue* values) {
    static ZamSymbol* const point = ZamICAttribute("imPoint");
    static ZamSymbol* const background = ZamICAttribute("imBackground");
    static ZamSymbol* const foreground = ZamICAttribute("imForeground");
    std::string text;
    for (int i = 0; i < count; ++i) {
      text += std::string(" ") + values[i].attribute->getName();
      if (values[i].attribute == background || values[i].attribute == foreground) {
        text += "(" + colourOf(reinterpret_cast<const ZamColor*>(values[i].value)) + ")";
      } else if (values[i].attribute == point) {
        const auto* at = reinterpret_cast<const ZamPoint*>(values[i].value);
        text += "(" + std::to_string(at->x) + "," + std::to_string(at->y) + ")";
      }
    }
    return text;
  }
  static std::string colourOf(const ZamColor* colour) {
    if (colour == nullptr) return "none";
    char text[16];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", colour->red() >> 8, colour->green() >> 8, colour->blue() >> 8);
    return text;
  }
  std::vector<std::string> take() {
    std::vector<std::string> taken;
    taken.swap(calls);
    return taken;
  }

  std::vector<std::string> calls;
  std::deque<Lookup> script;
};

// The field's text starts 2 + 3 pixels in from its left edge at 10; the
// middle of its text line lies at 20 + 2 + (24 - 4) / 2.
constexpr std::int32_t kTextLeft = 15;
constexpr std::int32_t kTextMiddle = 32;

std::string pointAt(std::int32_t x) { return "imPoint(" + std::to_string(x) + "," + std::to_string(kTextMiddle) + ")"; }

void sendTo(ZamTextField* field, std::uint32_t type, std::uint16_t detail = 0) {
  ZamEvent event;
  event.type = type;
  event.detail = detail;
  field->handleEvent(event);
}

}  // namespace

TEST(ZamTextFieldInputMethodTest, TheFieldTellsTheInputMethodWhereItsCursorIs) {
  FieldPanel p;
  auto* field = p.place(new RecordingField(p.display.get(), "abc"));
  ZamFont* font = field->getPalette()->font();
  ZamFont* big = p.display->getFont("helvetica", 24, 0);
  ASSERT_NE(big, nullptr);
  ASSERT_NE(big, font);
  auto width = [](ZamFont* f, const char* text) { return f->stringWidth(text, int(std::strlen(text))); };
  // The field's own colours, told by value: black on the grey of its palette.
  const std::string colours = "imBackground(#c0c0c0) imForeground(#000000)";
  // Joined on being placed, told its font and area as the panel gives it
  // its palette, and given the method's focus with the keyboard's; the
  // cursor is after "abc".
  EXPECT_EQ(field->take(), (std::vector<std::string>{
                               "imOpen", "imSetValues imFont imArea",
                               "imSetFocus " + pointAt(kTextLeft + width(font, "abc")) + " imArea imFont " + colours}));
  const std::string atEnd = pointAt(kTextLeft + width(font, "abc"));
  const std::string afterA = pointAt(kTextLeft + width(font, "a"));
  const std::string afterABig = pointAt(kTextLeft + width(big, "a"));
  const std::string afterAXBig = pointAt(kTextLeft + width(big, "ax"));
  const std::string afterAXMoved = pointAt(kTextLeft + 5 + width(big, "ax"));

  struct Step {
    const char* name;
    std::function<void()> act;
    std::vector<std::string> calls;
  };
  const Step steps[] = {
      {"read-only", [&] { field->setEditable(false); }, {"imClose"}},
      {"editable again",
       [&] { field->setEditable(true); },
       {"imOpen", "imSetValues " + atEnd + " imFont " + colours + " imArea"}},
      {"focus out", [&] { sendTo(field, ZamFocusOut); }, {"imUnsetFocus"}},
      {"focus in", [&] { sendTo(field, ZamFocusIn); }, {"imSetFocus " + atEnd + " imArea imFont " + colours}},
      {"a click after the a",
       [&] {
         std::int32_t x = kTextLeft + width(font, "a") + 1;
         p.send(ZamButtonDown, 1, x, kTextMiddle);
         p.send(ZamButtonUp, 1, x, kTextMiddle, ZamLeftButtonMask);
       },
       {"imSetValues " + afterA}},
      {"a font change",
       [&] { field->setFont(big); },
       // The new palette passes its colours, the field its font and area,
       // then its cursor in the new font.
       {"imSetValues " + colours, "imSetValues imFont imArea", "imSetValues imFont imArea " + afterABig}},
      {"a typed key", [&] { p.key('x'); }, {"imLookupString 127", "imSetValues " + afterAXBig}},
      {"a move",
       [&] { field->applyTransform(ZamTransformer(1, 0, 0, 1, 5, 0)); },
       {"imSetValues imArea", "imSetValues " + afterAXMoved}},
      {"read-only, focus in",
       [&] {
         field->setEditable(false);
         sendTo(field, ZamFocusIn, ZamFocusByButton);
       },
       {"imClose"}},
      {"editable, no longer using the method",
       [&] {
         field->setEditable(true);
         field->setUsesInputMethod(false);
       },
       {"imOpen", "imSetValues " + afterAXMoved + " imFont " + colours + " imArea", "imClose"}},
      {"a click, a font change and focus out, without the method",
       [&] {
         p.send(ZamButtonDown, 1, kTextLeft, kTextMiddle);
         p.send(ZamButtonUp, 1, kTextLeft, kTextMiddle, ZamLeftButtonMask);
         field->setFont(font);
         sendTo(field, ZamFocusOut);
       },
       {}},
      {"using the method again",
       [&] { field->setUsesInputMethod(true); },
       {"imOpen", "imSetValues " + pointAt(kTextLeft + 5) + " imFont " + colours + " imArea"}},
      {"colours of its own",
       [&] {
         field->setBackground(p.display->getColorByRGB(0xffff, 0xffff, 0));
         field->setForeground(p.display->getColorByRGB(0, 0, 0x8000));
       },
       // Each new palette passes both colours, the field its font and area, then the
       // colour it was given.
       {"imSetValues imBackground(#ffff00) imForeground(#000000)", "imSetValues imFont imArea",
        "imSetValues imBackground(#ffff00)", "imSetValues imBackground(#ffff00) imForeground(#000080)",
        "imSetValues imFont imArea", "imSetValues imForeground(#000080)"}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.act();
    EXPECT_EQ(field->take(), step.calls);
  }
}

TEST(ZamTextFieldInputMethodTest, ATypedKeyTakesTheTextTheInputMethodGives) {
  struct Case {
    const char* name;
    std::vector<Lookup> script;  // none: the method's own answer
    std::vector<std::string> lookups;
    const char* text;
  };
  const Case cases[] = {
      {"a character", {}, {"imLookupString 127"}, "abcq"},
      {"too long at first", {{1, ""}, {0, "\xE9"}}, {"imLookupString 127", "imLookupString 32767"}, "abc\xE9"},
      {"the method failed", {{2, ""}}, {"imLookupString 127"}, "abc"},
      {"no character", {{0, ""}}, {"imLookupString 127"}, "abc"},
      {"failed with the larger buffer", {{1, ""}, {2, ""}}, {"imLookupString 127", "imLookupString 32767"}, "abc"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FieldPanel p;
    auto* field = p.place(new RecordingField(p.display.get(), "abc"));
    field->setCursorPosition(3);
    field->setSelection(3, 3);
    field->script.assign(c.script.begin(), c.script.end());
    field->take();
    // The key is used up whatever the method gives.
    EXPECT_TRUE(p.key('q'));
    std::vector<std::string> lookups;
    for (const std::string& call : field->take())
      if (call.rfind("imLookupString", 0) == 0) lookups.push_back(call);
    EXPECT_EQ(lookups, c.lookups);
    EXPECT_STREQ(field->getLabel(), c.text);
    EXPECT_EQ(FieldPanel::changeCalls(), std::string(c.text) == "abc" ? 0 : 1);
  }
}

#include "platform/MessageBoxWindow.h"

#include "WindowFixture.h"
#include "platform/Font.h"
#include "platform/MessageBox.h"
#include "platform/MessageLines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

class MessageBoxWindowTest : public WindowFixture {
 public:
  void key(int virtualKey) {
    for (auto kind : {plat::InputEvent::kKeyDown, plat::InputEvent::kKeyUp}) {
      plat::InputEvent event;
      event.kind = kind;
      event.key = virtualKey;
      ws().postInput(event);
    }
  }
  // A point of the box's client area, from its bottom middle.
  void clickInBox(plat::WindowHandle box, int fromMiddle, int fromBottom) {
    plat::Box client = ws().clientRect(box);
    plat::Point at = ws().clientToScreen(box, {client.right / 2 + fromMiddle, client.bottom - fromBottom});
    click(at.x, at.y);
  }
  // Dark pixels of the box's text area: the text was drawn.
  int inkOf(plat::WindowHandle box) {
    int ink = 0;
    plat::Box client = ws().clientRect(box);
    for (int y = 0; y < client.bottom - 40; ++y)
      for (int x = 50; x < client.right; ++x)
        if (ws().windowPixel(box, x, y) == plat::rgb(0, 0, 0)) ++ink;
    return ink;
  }
};

constexpr int kButtonsFromBottom = 12 + 11;  // the margin, half a button
constexpr int kSecondButton = (75 + 8) / 2;  // the middle of the second of two buttons

TEST_F(MessageBoxWindowTest, TheBoxIsAnsweredByKeysOrClicksAndNothingElseTakesInput) {
  plat::WindowHandle main = makeTop(0, 0, 600, 400, plat::kStyleVisible | plat::kStyleCaption);
  ASSERT_EQ(ws().activeWindow(), main);
  struct Case {
    const char* name;
    unsigned style;
    std::function<void(MessageBoxWindowTest&, plat::WindowHandle box)> answer;
    int expected;
  };
  const Case cases[] = {
      {"Return on OK", plat::kMessageBoxIconInformation, [](auto& t, auto) { t.key(plat::kKeyReturn); },
       plat::kMessageBoxAnswerOk},
      {"Escape on OK", plat::kMessageBoxIconStop, [](auto& t, auto) { t.key(plat::kKeyEscape); },
       plat::kMessageBoxAnswerOk},
      {"a click on OK", plat::kMessageBoxIconExclamation,
       [](auto& t, auto box) { t.clickInBox(box, 0, kButtonsFromBottom); }, plat::kMessageBoxAnswerOk},
      {"Return on a question", plat::kMessageBoxYesNo | plat::kMessageBoxIconQuestion,
       [](auto& t, auto) { t.key(plat::kKeyReturn); }, plat::kMessageBoxAnswerYes},
      {"Escape on a question", plat::kMessageBoxYesNo, [](auto& t, auto) { t.key(plat::kKeyEscape); },
       plat::kMessageBoxAnswerNo},
      {"Tab then Return on a question", plat::kMessageBoxYesNo,
       [](auto& t, auto) {
         t.key(plat::kKeyTab);
         t.key(plat::kKeyReturn);
       },
       plat::kMessageBoxAnswerNo},
      {"a click on Non", plat::kMessageBoxYesNo,
       [](auto& t, auto box) { t.clickInBox(box, kSecondButton, kButtonsFromBottom); }, plat::kMessageBoxAnswerNo},
      {"the close button", plat::kMessageBoxYesNo,
       [](auto&, auto box) { plat::windowSystem().postMessage(box, plat::kMsgSysCommand, plat::kSysCommandClose, 0); },
       plat::kMessageBoxAnswerNo},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clearReceived();
    int step = 0;
    plat::WindowHandle box = 0;
    plat::headlessBackend()->setWaitHandler([&](plat::WindowSystem& system) {
      if (step++ > 0) return false;
      box = system.activeWindow();
      EXPECT_NE(box, main);
      EXPECT_EQ(system.owner(box), main);
      EXPECT_GT(inkOf(box), 20);
      click(50, 100);  // on the main window, which takes no input while the box is up
      key('A');
      c.answer(*this, box);
      return true;
    });
    EXPECT_EQ(plat::runMessageBoxWindow(ws(), "Le calcul n'a pas pu commencer.\nLe noyau est introuvable.", "Halvane",
                                        c.style),
              c.expected);
    EXPECT_FALSE(ws().isWindow(box));
    EXPECT_TRUE(received(plat::kMsgLeftButtonDown, main).empty());
    EXPECT_TRUE(received(plat::kMsgKeyDown, main).empty());
    EXPECT_TRUE(ws().isEnabled(main));
    EXPECT_EQ(ws().activeWindow(), main);
  }
  plat::headlessBackend()->setWaitHandler(nullptr);
  clearReceived();
  click(50, 100);
  ws().dispatchPending();
  EXPECT_EQ(received(plat::kMsgLeftButtonDown, main).size(), 1u);
}

// A long path, a long sentence and a short text, on a full and on a narrow screen: the box
// is never wider than the screen, every line fits in it, and a line is broken at a blank or
// after a "/" (inside a word only when no such break fits); the text is kept whole.
TEST_F(MessageBoxWindowTest, LongLinesAreBrokenToKeepTheBoxOnTheScreen) {
  const std::string deepPath = "/home/utilisateur/Documents/liaisons/" + std::string(60, 'x') + "/" +
                               std::string(40, 'y') + "/sous-dossier-encore-plus-profond/Paris-Dakar.lsn";
  std::string sentence;
  for (int i = 0; i < 30; ++i) sentence += "une phrase longue ";
  sentence += "fin";
  struct Case {
    const char* name;
    std::string text;
    int screenWidth;
    bool severalLines;
    bool insideWords;  // no break between words fits: a word is cut where it reaches the edge
  } cases[] = {
      {"a save into a deep folder",
       "La liaison n'a pas pu \xEAtre enregistr\xE9"
       "e dans le fichier\n" +
           deepPath + " : No such file or directory.",
       1280, true, false},
      {"a long sentence", sentence, 1280, true, false},
      {"a short text", "Le noyau est introuvable.", 1280, false, false},
      {"a path on a narrow screen", deepPath, 320, true, true},
      {"a word without a break", std::string(300, 'w'), 1280, true, true},
  };
  const auto withoutBlanks = [](std::string text) {
    text.erase(std::remove_if(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\n'; }), text.end());
    return text;
  };
  plat::FontRequest request;
  request.face = "MS Sans Serif";
  request.pixelHeight = 13;
  std::shared_ptr<plat::Font> font = plat::Font::create(request);
  ASSERT_TRUE(font);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::string> lines = plat::messageBoxLines(c.text, *font, plat::Box{0, 0, c.screenWidth, 1024});
    EXPECT_EQ(lines.size() > 2, c.severalLines) << lines.size() << " lines";
    std::size_t at = 0;
    std::string joined;
    for (const std::string& line : lines) {
      SCOPED_TRACE(line);
      EXPECT_LE(font->textWidth(line.c_str(), int(line.size())), 440);
      at = c.text.find(line, at);
      ASSERT_NE(at, std::string::npos) << "a line that is not the text's";
      at += line.size();
      const bool atBreak = at == c.text.size() || c.text[at] == ' ' || c.text[at] == '\n' || line.back() == '/';
      if (!c.insideWords) {
        EXPECT_TRUE(atBreak) << "broken inside a word, before " << c.text.substr(at, 10);
      }
      joined += line;
    }
    EXPECT_EQ(withoutBlanks(joined), withoutBlanks(c.text));
    // The box itself, as it shows on a screen of that width.
    plat::headlessBackend()->setScreenSize(c.screenWidth, 1024);
    int width = 0;
    plat::headlessBackend()->setWaitHandler([&](plat::WindowSystem& system) {
      const plat::Box shown = system.windowRect(system.activeWindow());
      width = shown.right - shown.left;
      key(plat::kKeyReturn);
      return true;
    });
    plat::runMessageBoxWindow(ws(), c.text, "Erreur d'enregistrement", plat::kMessageBoxIconStop);
    plat::headlessBackend()->setWaitHandler(nullptr);
    EXPECT_GT(width, 0);
    EXPECT_LE(width, c.screenWidth - 2 * plat::kScreenMargin);
  }
  plat::headlessBackend()->setScreenSize(1280, 1024);
}

// A text whose lines a small screen cannot hold: the box keeps to the screen and its margins
// (its text gives up lines in its middle, MessageLinesTest).
TEST_F(MessageBoxWindowTest, ABoxNeverGrowsPastTheScreen) {
  std::string path;
  for (int i = 0; i < 400; ++i) path += "/dossier" + std::to_string(i);
  const std::string text =
      "La liaison n'a pas pu \xEAtre enregistr\xE9"
      "e dans le fichier\n" +
      path + " : Syst\xE8me de fichiers accessible en lecture seulement.";
  plat::headlessBackend()->setScreenSize(640, 480);
  plat::Box shown{};
  plat::headlessBackend()->setWaitHandler([&](plat::WindowSystem& system) {
    shown = system.windowRect(system.activeWindow());
    key(plat::kKeyReturn);
    return true;
  });
  plat::runMessageBoxWindow(ws(), text, "Erreur d'enregistrement", plat::kMessageBoxIconStop);
  plat::headlessBackend()->setWaitHandler(nullptr);
  plat::headlessBackend()->setScreenSize(1280, 1024);
  EXPECT_GT(shown.right - shown.left, 0);
  EXPECT_LE(shown.right - shown.left, 640 - 2 * plat::kScreenMargin);
  EXPECT_LE(shown.bottom - shown.top, 480 - 2 * plat::kScreenMargin);
  EXPECT_GE(shown.top, 0);
  EXPECT_LE(shown.bottom, 480);
}

TEST_F(MessageBoxWindowTest, ABoxNobodyCanAnswerEndsWithTheEscapeAnswer) {
  // Nothing more will ever come: the box gives up and the loop outside is told to end.
  EXPECT_EQ(plat::runMessageBoxWindow(ws(), "Question ?", "Halvane", plat::kMessageBoxYesNo),
            plat::kMessageBoxAnswerNo);
  plat::Message message;
  EXPECT_FALSE(ws().getMessage(message));
  EXPECT_TRUE(ws().topLevelWindows().empty());
}

}  // namespace

#include "platform/MessageLines.h"

#include "platform/Font.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class MessageLinesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::FontRequest request;
    request.face = "MS Sans Serif";
    request.pixelHeight = 13;
    font = plat::Font::create(request);
    ASSERT_TRUE(font);
  }
  int widthOf(const std::string& text) const { return font->textWidth(text.c_str(), int(text.size())); }

  std::shared_ptr<plat::Font> font;
};

// A line is as full as the room lets it be: a line exactly as wide as the room is kept
// whole, and a word cut at the edge leaves on its line every character that fits there.
TEST_F(MessageLinesTest, ALineHoldsAsMuchAsFitsAndALineAsWideAsTheRoomIsKeptWhole) {
  const std::string word = "Anticonstitutionnellement";
  const std::string head = word.substr(0, 11);
  const std::string sentence = "alpha beta gamma";
  struct Case {
    const char* name;
    std::string text;
    int width;
    std::string firstLine;
  } cases[] = {
      {"a word exactly as wide as the room", word, widthOf(word), word},
      {"a word cut where its head fills the room exactly", word, widthOf(head), head},
      {"a word cut one pixel before its next character fits", word, widthOf(word.substr(0, head.size() + 1)) - 1, head},
      {"words exactly as wide as the room", sentence, widthOf("alpha beta"), "alpha beta"},
      {"words one pixel narrower than the room's next word needs", sentence, widthOf("alpha beta gamma") - 1,
       "alpha beta"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_GT(c.width, widthOf(c.firstLine.substr(0, c.firstLine.size() - 1)));
    const std::vector<std::string> lines = plat::breakLines(c.text, *font, c.width);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), c.firstLine);
    std::string joined;
    for (const std::string& line : lines) {
      EXPECT_LE(widthOf(line), c.width) << line;
      joined += line + (c.text.find(' ') != std::string::npos ? " " : "");
    }
    EXPECT_EQ(joined.substr(0, c.text.size()), c.text);
  }
}

// The indent a line of the text starts with is part of what it says (the code under the
// message of a catalogue error); only the blanks of a break are dropped.
TEST_F(MessageLinesTest, ALineKeepsItsOwnIndent) {
  const std::string code = "    (code 47 - 30)";
  const std::vector<std::string> lines = plat::breakLines(
      "Erreur d'\xE9"
      "criture du fichier de stations.\r\n" +
          code,
      *font, widthOf(code));
  ASSERT_GT(lines.size(), 2u);
  EXPECT_EQ(lines.back(), code);
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) EXPECT_NE(lines[i].front(), ' ') << lines[i];
}

// The room of a box on a screen: its text at most kMessageTextWidth wide, the screen's
// margins and what the box puts beside its text left free, as many lines as the rest holds.
TEST_F(MessageLinesTest, TheRoomOfABoxLeavesTheScreensMarginsFree) {
  const plat::TextRoom wide = plat::messageTextRoom(plat::Box{0, 0, 1280, 1024}, 100, 84, 20);
  EXPECT_EQ(wide.width, plat::kMessageTextWidth);
  EXPECT_EQ(wide.widest, 1280 - 2 * plat::kScreenMargin - 100);
  EXPECT_EQ(wide.lines, (1024 - 2 * plat::kScreenMargin - 84) / 20);
  const plat::TextRoom narrow = plat::messageTextRoom(plat::Box{0, 0, 320, 240}, 100, 84, 20);
  EXPECT_EQ(narrow.width, 320 - 2 * plat::kScreenMargin - 100);
  EXPECT_EQ(narrow.widest, narrow.width);
  EXPECT_EQ(narrow.lines, (240 - 2 * plat::kScreenMargin - 84) / 20);
}

// The box's usual width holds while the screen has room for the lines it gives, up to
// lines that fill the screen's room exactly; a line more, and the text takes the screen's
// width.
TEST_F(MessageLinesTest, TheUsualWidthHoldsWhileTheScreenHasRoomForItsLines) {
  std::string text;
  for (int i = 0; i < 12; ++i) text += "une phrase longue ";
  text += "fin";
  const int usual = 200;
  const int widest = 600;
  const int usualLines = int(plat::breakLines(text, *font, usual).size());
  ASSERT_GT(usualLines, 2);
  ASSERT_LT(plat::breakLines(text, *font, widest).size(), std::size_t(usualLines));
  struct Case {
    const char* name;
    int screenLines;  // 0: any
    int width;        // the width the text must be broken to
  } cases[] = {
      {"lines to spare", usualLines + 1, usual},
      {"lines that fill the screen's room exactly", usualLines, usual},
      {"a line more than the screen holds", usualLines - 1, widest},
      {"a screen of any height", 0, usual},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::string> lines =
        plat::messageLines(text, *font, plat::TextRoom{usual, widest, c.screenLines});
    EXPECT_EQ(lines, plat::breakLines(text, *font, c.width));
  }
}

// A text too long for the screen's lines at the box's usual width takes the screen's width;
// one too long even so keeps its start and its end (the reason, after the path) around a
// line "..." and never needs more lines than the screen holds.
TEST_F(MessageLinesTest, ATextTallerThanTheScreenTakesItsWidthThenKeepsItsStartAndItsEnd) {
  const std::string reason = "Syst\xE8me de fichiers accessible en lecture seulement.";
  std::string path;
  for (int i = 0; i < 100; ++i) path += "/dossier" + std::to_string(i);
  const std::string text =
      "La liaison n'a pas pu \xEAtre enregistr\xE9"
      "e dans le fichier\n" +
      path + " : " + reason;
  const plat::TextRoom room{200, 600, 6};
  const std::vector<std::string> wider = plat::messageLines(text, *font, plat::TextRoom{200, 2000, 6});
  ASSERT_LE(wider.size(), 6u);
  EXPECT_GT(plat::breakLines(text, *font, 200).size(), 6u);
  for (const std::string& line : wider) {
    EXPECT_NE(text.find(line), std::string::npos) << line;
    EXPECT_LE(widthOf(line), 2000) << line;
  }
  const std::vector<std::string> lines = plat::messageLines(text, *font, room);
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_GT(plat::breakLines(text, *font, 600).size(), 6u);
  EXPECT_EQ(lines.front(), plat::breakLines(text, *font, 600).front());
  EXPECT_EQ(lines[2], "...");
  std::string end;
  for (std::size_t i = 3; i < lines.size(); ++i) end += lines[i];
  EXPECT_NE(end.find("lecture seulement."), std::string::npos) << end;
  for (const std::string& line : lines) EXPECT_LE(widthOf(line), 600) << line;
}

}  // namespace

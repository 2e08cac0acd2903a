// The main window's colours: the default palette brought back after its question, and a
// legend square changed in the colour chooser; the squares, the curve area's background
// and the bands already drawn are read as pixels.
#include "GUI/mainwindow/MainPanel.h"

#include "GUI/MainWindow.h"
#include "model/Link.h"
#include "model/Settings.h"
#include "zamvistra/gadgets/ZamManagerRectangle.h"
#include "zamvistra/gadgets/ZamMessageLabel.h"

#include <cstdio>
#include <string>

namespace {

constexpr int kSquares = 8;
constexpr int kResultsHour = 12;

struct Rgb {
  int red, green, blue;
};
// The program's default palette.
const Rgb kDefaults[kSquares] = {{255, 255, 255}, {0, 255, 255}, {0, 167, 255}, {152, 242, 0},
                                 {255, 255, 0},   {255, 165, 0}, {255, 0, 0},   {195, 0, 101}};

plat::ColorRef pixel(const Rgb& c) { return plat::ColorRef(c.red | c.green << 8 | c.blue << 16); }

// Square i gets (10 i, 20 i, 30 i + 5).
Rgb saved(int i) { return Rgb{10 * i, 20 * i, 30 * i + 5}; }

std::string savedColours() {
  std::string colours;
  char digits[10];
  for (int i = 0; i < kSquares; ++i) {
    std::snprintf(digits, sizeof digits, "%03d%03d%03d", saved(i).red, saved(i).green, saved(i).blue);
    colours += digits;
  }
  return colours;
}

// The band of row k runs from 3 + 5k to 6 + 5k MHz at noon: the rows lie one above the other.
double bandMiddle(int row) { return 4.5 + 5 * row; }

std::unique_ptr<Link> bandsLink() {
  auto link = std::make_unique<Link>();
  link->setHour(kResultsHour);
  link->setResultsValid(1);
  link->results().clear();
  for (int row = 0; row < 7; ++row)
    for (int step = 0; step < kMinuteSteps; ++step) {
      link->results().luf[row][kResultsHour][step] = float(3 + 5 * row);
      link->results().muf[row][kResultsHour][step] = float(6 + 5 * row);
    }
  return link;
}

struct ColourWindow : MainWindow {
  ColourWindow() : MainWindow("0", savedColours()) { panel->setLink(bandsLink()); }
  plat::ColorRef square(int i) const {
    ZamRect box;
    panel->getObject(("P" + std::to_string(i)).c_str())->boundingBox(box, nullptr);
    return at(box.x + std::int32_t(box.width) / 2, box.y + std::int32_t(box.height) / 2);
  }
  // Colour 0: the area beside the bars; colour i: the middle of row i - 1's bar.
  plat::ColorRef curve(int i) const {
    ZamView* view = panel->curveRectangle()->viewIfMade();
    const ZamRect box = view->boundingBox();
    const double hour = i == 0 ? 6.0 : kResultsHour;
    const double frequency = i == 0 ? 20.0 : bandMiddle(i - 1);
    const int x = int(hour / 24 * box.width);
    const int y = int((40 - frequency) / 38 * box.height);
    ZamDispatchPending();
    return plat::windowSystem().windowPixel(view->getSystemView(), x, y);
  }
  void doubleClick(int i) {
    ZamRect box;
    panel->getObject(("P" + std::to_string(i)).c_str())->boundingBox(box, panel->getTransformer());
    ZamEvent click;
    click.type = ZamDoubleClick;
    click.detail = 1;
    click.x = box.x + std::int32_t(box.width / 2);
    click.y = box.y + std::int32_t(box.height / 2);
    panel->handleInput(click);
  }
  void expectColours(const Rgb (&colours)[kSquares]) const {
    for (int i = 0; i < kSquares; ++i) {
      SCOPED_TRACE("square " + std::to_string(i));
      EXPECT_EQ(square(i), pixel(colours[i]));
      EXPECT_EQ(curve(i), pixel(colours[i]));
      EXPECT_EQ(paletteColour(i).red, colours[i].red);
      EXPECT_EQ(paletteColour(i).blue, colours[i].blue);
    }
  }
};

void savedPalette(Rgb (&colours)[kSquares]) {
  for (int i = 0; i < kSquares; ++i) colours[i] = saved(i);
}

}  // namespace

TEST(MainPanelColoursTest, TheDefaultPaletteComesBackWhenTheQuestionIsAnsweredYes) {
  for (const bool yes : {true, false}) {
    SCOPED_TRACE(yes ? "Oui" : "Non");
    ColourWindow w;
    Rgb before[kSquares];
    savedPalette(before);
    w.expectColours(before);
    std::string message;
    const auto read = [&message](ZamView* view) {
      message = static_cast<ZamMessageLabel*>(static_cast<ZamGadgetContainer*>(view)->getObject("title"))->getLabel();
    };
    if (yes)
      ZamModalScript::pushApply(read);
    else
      ZamModalScript::pushCancel(read);
    w.panel->onChangePalette(nullptr);
    EXPECT_EQ(message,
              "Etes-vous s\xFBr de vouloir r\xE9tablir  la palette de couleurs par d\xE9"
              "faut.\nLa palette actuelle sera effac\xE9"
              "e.");
    EXPECT_EQ(GuiDisplay::openedTitles().back(),
              "Revenir \xE0 la palette par d\xE9"
              "faut ?");
    w.expectColours(yes ? kDefaults : before);
    EXPECT_EQ(theSettings().paletteModified, yes);
  }
}

// Square 0 colours the background, square i the band of row i - 1; the others keep theirs.
TEST(MainPanelColoursTest, AClickedSquareTakesTheChosenColourWithItsCurvesAndThePalette) {
  for (const int index : {0, 1, 4, 7}) {
    for (const bool chosen : {true, false}) {
      SCOPED_TRACE(std::to_string(index) + (chosen ? " chosen" : " cancelled"));
      ColourWindow w;
      Rgb expected[kSquares];
      savedPalette(expected);
      if (chosen) {
        expected[index] = Rgb{0x12, 0x34, 0x56};
        ZamModalScript::pushColor(0x1200, 0x3400, 0x5600);
      } else {
        ZamModalScript::pushCancel();
      }
      w.doubleClick(index);
      EXPECT_EQ(GuiDisplay::openedTitles().back(), "Changement de couleur");
      w.expectColours(expected);
      EXPECT_EQ(theSettings().paletteModified, chosen);
    }
  }
}

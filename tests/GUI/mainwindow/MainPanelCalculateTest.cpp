// The calculate command: what the catalogues lack is listed in a fixed order and nothing
// is calculated; a complete link goes to the kernel behind the progress dialog.
#include "GUI/mainwindow/MainPanel.h"

#include "GUI/results/Progress.h"
#include "GUI/ExampleLinks.h"
#include "GUI/KernelRun.h"
#include "GUI/MainWindow.h"
#include "model/Link.h"
#include "model/Catalogues.h"
#include "model/Settings.h"
#include "model/StationList.h"
#include "zamvistra/gadgets/ZamButton.h"
#include "zamvistra/gadgets/ZamManagerRectangle.h"
#include "zamvistra/gadgets/ZamMessageLabel.h"

#include <filesystem>
#include <fstream>

namespace {

const char kTxStation[] = "V\xE9rifier la station d'\xE9mission\n";
const char kRxStation[] =
    "V\xE9rifier la station de r\xE9"
    "ception\n";
const char kIr5[] = "V\xE9rifier les indices IR5\n";
const char kGroundWave[] = "V\xE9rifier le type de sol pour l'onde de sol\n";
const char kTxAntenna[] = "V\xE9rifier l'antenne d'\xE9mission\n";
const char kTxGround[] = "V\xE9rifier le type de sol de l'\xE9metteur\n";
const char kRxAntenna[] =
    "V\xE9rifier l'antenne de r\xE9"
    "ception\n";
const char kRxGround[] =
    "V\xE9rifier le type de sol du r\xE9"
    "cepteur\n";

// What a link can name that no catalogue holds.
void unknownStation(LinkStation& end) { end.setStation(StationListNode("Atlantide", "Mythe", 10.0, 10.0, 0)); }
void unknownAntenna(LinkStation& end) {
  end.setConstantGain(0);
  end.setAntenna(Antenna(1, "Inconnu", "Nulle", 0));
}
void unknownGround(LinkStation& end) { end.setGroundTypeName("Lave"); }
void unknownIr5(Link& link) {
  link.setIr5(kNoLinkIr5);
  link.setYear(1700);
}

struct MainPanelCalculateTest : ::testing::Test {
  MainWindow w;
  Link& openExample() {
    EXPECT_TRUE(w.panel->openLinkFile(attenuationExampleText()));
    return *w.panel->getLink();
  }
};

}  // namespace

TEST_F(MainPanelCalculateTest, WhatTheCataloguesLackIsListedInItsOrderAndNothingIsCalculated) {
  struct Case {
    const char* name;
    void (*spoil)(Link&);
    std::string expected;
  };
  const Case cases[] = {
      {"transmitter station", [](Link& l) { unknownStation(l.transmitter()); }, kTxStation},
      {"receiver station", [](Link& l) { unknownStation(l.receiver()); }, kRxStation},
      {"IR5", unknownIr5, kIr5},
      {"ground wave", [](Link& l) { l.setGroundTypeName("Lave"); }, kGroundWave},
      {"transmitter antenna", [](Link& l) { unknownAntenna(l.transmitter()); }, kTxAntenna},
      {"receiver ground", [](Link& l) { unknownGround(l.receiver()); }, kRxGround},
      {"stations and IR5",
       [](Link& l) {
         unknownStation(l.receiver());
         unknownIr5(l);
         unknownStation(l.transmitter());
       },
       std::string(kTxStation) + kRxStation + kIr5},
      // The transmitter's ground comes before the receiver's antenna.
      {"everything",
       [](Link& l) {
         unknownGround(l.receiver());
         unknownAntenna(l.receiver());
         unknownGround(l.transmitter());
         unknownAntenna(l.transmitter());
         l.setGroundTypeName("Lave");
         unknownIr5(l);
         unknownStation(l.receiver());
         unknownStation(l.transmitter());
       },
       std::string(kTxStation) + kRxStation + kIr5 + kGroundWave + kTxAntenna + kTxGround + kRxAntenna + kRxGround},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    row.spoil(openExample());
    std::string shown, button;
    ZamModalScript::pushApply([&](ZamView* view) {
      auto* dialog = dynamic_cast<ZamDialog*>(view);
      ASSERT_NE(dialog, nullptr);
      if (auto* text = dynamic_cast<ZamMessageLabel*>(dialog->getObject("title"))) shown = text->getLabel();
      if (auto* apply = dynamic_cast<ZamButton*>(dialog->getObject("apply"))) button = apply->getLabel();
    });
    const std::size_t before = ZamModalScript::opened().size();
    w.panel->onCalculate(nullptr);
    ASSERT_EQ(ZamModalScript::opened().size(), before + 1);
    EXPECT_EQ(ZamModalScript::opened().back().title,
              "Erreur de donn\xE9"
              "es");
    EXPECT_EQ(shown, row.expected);
    EXPECT_EQ(button, "OK");
    EXPECT_FALSE(w.panel->isModified());
    EXPECT_EQ(w.panel->getLink()->resultsValid(), 0);
  }
}

TEST_F(MainPanelCalculateTest, ACompleteLinkIsCalculatedBehindTheProgressDialog) {
  openExample();
  pushKernelRun(w.d);
  w.panel->onCalculate(nullptr);
  EXPECT_EQ(GuiDisplay::openedTitles(), std::vector<std::string>{"Calcul en cours..."});
  EXPECT_EQ(w.panel->getLink()->resultsValid(), 1);
  EXPECT_TRUE(w.panel->isModified());
}

// A station of the catalogue renamed with 300 000 characters makes the link's description
// longer than the kernel's input takes: the calculation says so and which text makes it
// long, and nothing is calculated (no progress dialog, no kernel).
TEST_F(MainPanelCalculateTest, ALinkTooLongForTheKernelIsRefusedWithItsLongestText) {
  Link& link = openExample();
  auto renamed = std::make_unique<StationListNode>(link.transmitter().station());
  renamed->setName(AppString(std::string(300000, 'P')));
  link.transmitter().setStation(*renamed);
  ASSERT_EQ(currentStationList().add(std::move(renamed)), 0);
  ASSERT_EQ(link.validate(), 0);
  w.panel->onCalculate(nullptr);
  EXPECT_TRUE(GuiDisplay::openedTitles().empty());
  ASSERT_EQ(ZamModalScript::prints().size(), 1u);
  EXPECT_EQ(
      ZamModalScript::prints()[0].find("La description de la liaison est trop longue pour le calcul : elle compte "),
      0u);
  EXPECT_NE(ZamModalScript::prints()[0].find("le nom de la station d'\xE9mission (300000 caract\xE8res)."),
            std::string::npos);
  EXPECT_EQ(link.resultsValid(), 0);
  EXPECT_FALSE(w.panel->isModified());
}

// The progress dialog is a window of a fixed size without the boxes that would make it an
// icon or enlarge it: its "Annuler" is the way out. No window owns it: the user may be in
// another program as it shows, and a window manager that raises a box's owner with the box
// would bring the main window over that program.
TEST_F(MainPanelCalculateTest, TheProgressDialogIsAFixedWindowWithoutIconOrEnlargeBoxes) {
  openExample();
  std::uint32_t style = 0;
  plat::WindowHandle owner = 0;
  w.panel->calculate([&](Progress& progress) {
    style = plat::windowSystem().style(progress.getSystemView());
    owner = plat::windowSystem().owner(progress.getSystemView());
    progress.onCancel(nullptr);
  });
  EXPECT_NE(style & plat::kStyleCaption, 0u);
  EXPECT_EQ(style & (plat::kStyleThickFrame | plat::kStyleMinimizeBox | plat::kStyleMaximizeBox), 0u);
  EXPECT_EQ(owner, 0u) << "a window owns the progress dialog";
}

TEST_F(MainPanelCalculateTest, WithoutALinkNothingHappens) {
  w.panel->onCalculate(nullptr);
  EXPECT_TRUE(ZamModalScript::opened().empty());
}

// The expert finds the kernel's input beside the link file; others do not.
TEST_F(MainPanelCalculateTest, TheExpertKeepsTheKernelInputBesideTheLinkFile) {
  const std::string copy = w.directory.scratch.file("essai.lsn");
  std::filesystem::copy_file(kAttenuationExampleLink, copy);
  const std::string input = w.directory.scratch.file("essai.txt");
  for (const bool expert : {false, true}) {
    SCOPED_TRACE(expert ? "expert" : "user");
    theSettings().expert = expert;
    ASSERT_TRUE(w.panel->openLinkFile(copy));
    unknownGround(w.panel->getLink()->transmitter());
    ZamModalScript::pushApply();
    w.panel->onCalculate(nullptr);
    EXPECT_EQ(std::filesystem::exists(input), expert);
  }
  theSettings().expert = false;
  std::ifstream in(input, std::ios::binary);
  std::string first;
  std::getline(in, first);
  EXPECT_EQ(first.substr(0, 3), "#10");
}

// A 26 dB signal-to-noise ratio asked of a 10 900 km link opens no band at any hour: the
// empty chart says so in its middle (dark text pixels there), and an open link's chart
// has none.
TEST_F(MainPanelCalculateTest, AChartWithoutAnyBandSaysWhyInItsMiddle) {
  const struct {
    const char* receiver;
    bool text;
  } cases[] = {{"Buenos Aires", true}, {"Libreville", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.receiver);
    ASSERT_TRUE(w.panel->openLinkFile(signalNoiseExampleText()));
    Link& link = *w.panel->getLink();
    const StationListNode* far = nullptr;
    for (const auto& [key, station] : currentStationList().stations())
      if (station->name().str() == c.receiver) far = &*station;
    ASSERT_NE(far, nullptr);
    link.receiver().setStation(*far);
    link.setRequiredSnr(26);
    pushKernelRun(w.d);
    w.panel->onCalculate(nullptr);
    ASSERT_EQ(link.resultsValid(), 1);
    ZamRect area;
    w.panel->curveRectangle()->boundingBox(area, nullptr);
    int dark = 0;
    for (std::int32_t y = area.y + std::int32_t(area.height) * 2 / 5; y < area.y + std::int32_t(area.height) * 3 / 5;
         ++y)
      for (std::int32_t x = area.x + std::int32_t(area.width) / 4; x < area.x + std::int32_t(area.width) * 3 / 4; ++x) {
        const plat::ColorRef pixel = w.at(x, y);
        dark += plat::redOf(pixel) + plat::greenOf(pixel) + plat::blueOf(pixel) < 200 ? 1 : 0;
      }
    EXPECT_EQ(dark > 50, c.text) << dark << " dark pixels";
  }
}

// A dialog panel read from a file and driven with the pointer and keys.
#include "GadgetPanel.h"
#include "zamvistra/gadgets/ZamButton.h"
#include "zamvistra/gadgets/ZamFrame.h"
#include "zamvistra/gadgets/ZamMessageLabel.h"

#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>

namespace {

std::string fixture() {
  std::ifstream in(HLV_TEST_DATA_DIR "/zamvistra/gadgets/panel.zam", std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::map<std::string, int> calls;

struct DialogPanel : GadgetPanel {
  DialogPanel() {
    calls.clear();
    ZamGraphicHolder* holder = panel->getHolder();
    for (const char* name : {"onDipole", "onMore", "onOk", "onCancel"})
      holder->registerCallback(name, [](ZamGraphic* graphic, ZamWord) { ++calls[graphic->getName()]; });
    std::istringstream in(fixture());
    read = panel->read(in);
  }
  std::string focus() const {
    ZamGraphic* object = panel->getFocus();
    return object ? object->getName() : "-";
  }
  bool read = false;
};

}  // namespace

TEST(GadgetPanelFileTest, ThePanelIsReadAndWrittenBackUnchanged) {
  DialogPanel p;
  ASSERT_TRUE(p.read);
  EXPECT_TRUE(p.errors.lines.empty());
  EXPECT_NE(dynamic_cast<ZamFrame*>(p.panel->getObject("Group")), nullptr);
  EXPECT_NE(dynamic_cast<ZamMessageLabel*>(p.panel->getObject("TypeLabel")), nullptr);
  auto* more = dynamic_cast<ZamButton*>(p.panel->getObject("More"));
  ASSERT_NE(more, nullptr);
  EXPECT_TRUE(more->isAutoRepeat());
  std::ostringstream out;
  p.panel->write(out, "Wed Mar 04 09:19:17 1998");
  EXPECT_EQ(out.str(), fixture());
}

TEST(GadgetPanelFileTest, TabFollowsTheFileAndTheButtonsCallTheirCallbacks) {
  DialogPanel p;
  ASSERT_TRUE(p.read);
  // The buttons' chain, from the one marked first to the one marked last.
  const char* order[] = {"Dipole", "More", "Ok", "Cancel", "Dipole"};
  p.key(ZamKeyTab);
  EXPECT_EQ(p.focus(), order[0]);
  for (int i = 1; i < 5; ++i) {
    p.key(ZamKeyTab);
    EXPECT_EQ(p.focus(), order[i]);
  }
  p.key('d');
  EXPECT_EQ(calls["Dipole"], 1);
  p.key(ZamKeyTab, ZamShiftMask);
  EXPECT_EQ(p.focus(), "Cancel");
  p.key(ZamKeyTab, ZamShiftMask);
  EXPECT_EQ(p.focus(), "Ok");
  p.key(' ');
  EXPECT_EQ(calls["Ok"], 1);
  // A click on the label's mnemonic-less area passes nothing: the label
  // with a mnemonic hands a focus it gets to the next object.
  p.panel->setFocus(p.panel->getObject("TypeLabel"));
  EXPECT_EQ(p.focus(), "Dipole");
  // The pointer: a click on "Annuler" focuses and activates it.
  p.send(ZamButtonDown, 1, 140, 95);
  EXPECT_EQ(p.focus(), "Cancel");
  p.send(ZamButtonUp, 1, 140, 95, ZamLeftButtonMask);
  EXPECT_EQ(calls["Cancel"], 1);
  // Holding the repeating button.
  p.send(ZamButtonDown, 1, 140, 55);
  p.wait(200);
  p.wait(200);
  p.wait(50);
  p.send(ZamButtonUp, 1, 140, 55, ZamLeftButtonMask);
  EXPECT_EQ(calls["More"], 2);
}

TEST(GadgetPanelFileTest, ThePanelIsDrawnInTheWindow) {
  DialogPanel p;
  ASSERT_TRUE(p.read);
  p.panel->reDraw();
  // The frame's left side and a button's face.
  EXPECT_NE(p.at(5, 40), plat::rgb(255, 255, 255));
  EXPECT_NE(p.at(140, 100), plat::rgb(255, 255, 255));
}

// The link editor's name step on a French desktop. The name of a link typed with
// its i with a circumflex and its i with a diaeresis made with dead keys and its oe
// ligature on a key of its own: it becomes the link's name, is saved in the link file
// in Windows-1252 and is read back the same. A ground constant typed with its decimal
// comma and left by Tab: the ground's type becomes "Autres" and the value is the one
// typed.
#include "GUI/common/ComboBox.h"
#include "GUI/linkeditor/EditScenarioName.h"

#include "TypingDesktop.h"
#include "model/Catalogues.h"
#include "model/Link.h"
#include "platform/ScratchDirectory.h"
#include "zamvistra/gadgets/fields/ZamNumberField.h"
#include "zamvistra/gadgets/fields/ZamSpinBox.h"

#include <fstream>
#include <iterator>

namespace {

class EditScenarioNameDesktopTest : public TypingDesktop {
 protected:
  void TearDown() override {
    delete window_;
    TypingDesktop::TearDown();
  }
  ZamGadgetContainer* window_ = nullptr;
};

TEST_F(EditScenarioNameDesktopTest, ANameTypedWithDeadKeysIsSavedInWindows1252AndReadBack) {
  Link link;
  link.transmitter().setStation(StationListNode("Ouest", "", 0.0, 0.0, 0));
  link.receiver().setStation(StationListNode("Est", "", 0.0, 1.0, 0));
  window_ =
      new ZamGadgetContainer(display_.get(), "Main", "Nom de la liaison", ZamRect{100, 100, 600, 400}, 0, true, 0);
  auto* step = new EditScenarioName(window_, nullptr, &link);
  auto* name = dynamic_cast<ZamTextField*>(step->getObject("ScenarioName"));
  ASSERT_NE(name, nullptr);
  clickInto(step, name, "Nom de la liaison");
  ASSERT_FALSE(HasFatalFailure());
  name->setLabel("", false);

  const std::string expected = "N\xEEmes-Hano\xEF-v\x9Cux";
  EXPECT_EQ(typed(
                name,
                [&] {
                  keys_->type(XK_N, true);
                  keys_->type(XK_dead_circumflex);
                  keys_->type(XK_i);
                  for (KeySym key : {XK_m, XK_e, XK_s, XK_minus}) keys_->type(key);
                  keys_->type(XK_H, true);
                  for (KeySym key : {XK_a, XK_n, XK_o}) keys_->type(key);
                  keys_->type(XK_dead_diaeresis);
                  keys_->type(XK_i);
                  for (KeySym key : {XK_minus, XK_v, XK_oe, XK_u, XK_x}) keys_->type(key);
                },
                expected),
            expected)
      << "in " << locale_;

  ASSERT_EQ(step->apply(), 0);
  EXPECT_EQ(link.name().str(), expected);
  ScratchDirectory scratch;
  const std::string path = scratch.file("nimes.lsn");
  ASSERT_EQ(link.save(plat::SystemPath::fromText(path)), kLinkOk);
  std::ifstream saved(path, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(saved), std::istreambuf_iterator<char>()};
  EXPECT_NE(bytes.find(expected), std::string::npos) << "the name is not in the file in Windows-1252";
  Link back;
  ASSERT_EQ(back.load(plat::SystemPath::fromText(path)), kLinkOk);
  EXPECT_EQ(back.name().str(), expected);
}

TEST_F(EditScenarioNameDesktopTest, AConductivityTypedAndLeftByTabMakesTheGroundTypeOther) {
  ScratchDirectory scratch;
  const std::string types = scratch.write("sol", "0.01000 30 Sol humide\n0.00100 4  Sol sec\n");
  ASSERT_EQ(groundTypeTable().load(plat::SystemPath::fromText(types)), 0);
  Link link;
  link.transmitter().setStation(StationListNode("Paris", "", 48.857, 2.352, 0));
  link.receiver().setStation(StationListNode("Bruxelles", "", 50.847, 4.357, 0));
  link.setGroundWave(1);
  const char title[] = "Onde de sol";
  window_ = new ZamGadgetContainer(display_.get(), "Main", title, ZamRect{100, 100, 600, 400}, 0, true, 0);
  auto* step = new EditScenarioName(window_, nullptr, &link);
  ComboBox* type = step->groundTypeBox();
  for (std::uint16_t i = 0; i < type->getCount(); ++i)
    if (std::string(type->getLabel(i)) == "Sol humide") type->listChose(i);
  ASSERT_STREQ(type->getLabel(), "Sol humide");
  auto* name = dynamic_cast<ZamTextField*>(step->getObject("ScenarioName"));
  clickInto(step, name, title);
  ASSERT_FALSE(HasFatalFailure());
  // Tab by Tab from the name to the conductivity, which Tab gives its whole text to type over.
  auto* conductivity = dynamic_cast<ZamSpinBox*>(step->getObject("Cond"));
  for (int tabs = 0; tabs < 4 && step->getFocus() != conductivity; ++tabs) {
    keys_->type(XK_Tab);
    catchUp();
  }
  ASSERT_EQ(step->getFocus(), conductivity);
  auto* field = dynamic_cast<ZamNumberField*>(conductivity->getObject(0));
  EXPECT_EQ(typed(
                field, [&] { desktop().type("0,02"); }, "0.02"),
            "0.02")
      << "in " << locale_;
  keys_->type(XK_Tab);
  catchUp();
  EXPECT_EQ(step->getFocus(), step->getObject("Perm"));
  EXPECT_STREQ(type->getLabel(), "Autres");
  ASSERT_EQ(step->apply(), 0);
  EXPECT_EQ(link.groundTypeName().str(), "");
  EXPECT_FLOAT_EQ(link.groundConductivity(), 0.02f);
  EXPECT_EQ(link.groundPermittivity(), 30);
  groundTypeTable().load(plat::SystemPath::fromText(scratch.write("empty", "")));
}

}  // namespace

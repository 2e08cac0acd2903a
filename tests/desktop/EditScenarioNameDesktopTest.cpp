// The name of a link typed on a French desktop, its i with a circumflex and
// its i with a diaeresis made with dead keys and its oe ligature on a key of its
// own in the link editor's name step: it becomes the link's name, is saved in
// the link file in Windows-1252 and is read back the same.
#include "GUI/linkeditor/EditScenarioName.h"

#include "TypingDesktop.h"
#include "model/Link.h"
#include "platform/ScratchDirectory.h"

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

}  // namespace

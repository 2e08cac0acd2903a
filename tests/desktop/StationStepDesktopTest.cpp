// Decimal commas typed on a French desktop in the link editor's transmitter step, with
// the locale hlv takes from a French user's environment: each comma reaches its field as
// the decimal point the field reads, and the step writes the values meant into the link
// (a dropped comma made 25 kW of "2,5").
#include "GUI/HlvLocale.h"
#include "GUI/linkeditor/EditStationER.h"
#include "TypingDesktop.h"
#include "model/Link.h"
#include "zamvistra/gadgets/fields/ZamNumberField.h"
#include "zamvistra/gadgets/fields/ZamSpinBox.h"

namespace {

class StationStepDesktopTest : public TypingDesktop {
 protected:
  void SetUp() override {
    TypingDesktop::SetUp();
    if (HasFatalFailure()) return;
    if (const char* all = std::getenv("LC_ALL")) savedAll_ = all;
    setenv("LC_ALL", locale_.c_str(), 1);
    setHlvLocale();
  }
  void TearDown() override {
    delete window_;
    if (savedAll_)
      setenv("LC_ALL", savedAll_->c_str(), 1);
    else
      unsetenv("LC_ALL");
    setHlvLocale();
    TypingDesktop::TearDown();
  }
  // Clicks into the number field of a spin box until it has the keyboard, empties it and
  // types the text on the server's keyboard; what the field then shows.
  std::string typeInto(ZamGadgetContainer* panel, const char* spinBox, const std::string& text,
                       const std::string& expected) {
    auto* box = dynamic_cast<ZamSpinBox*>(panel->getObject(spinBox));
    auto* field = box != nullptr ? dynamic_cast<ZamNumberField*>(box->getObject(0)) : nullptr;
    if (field == nullptr) return "(no field " + std::string(spinBox) + ")";
    ZamRect rect;
    field->boundingBox(rect, nullptr);
    const plat::Point centre{rect.x + std::int32_t(rect.width) / 2, rect.y + std::int32_t(rect.height) / 2};
    plat::WindowHandle top = plat::windowSystem().root(panel->getSystemView());
    const ::testing::AssertionResult focused = clickUntil(
        "the click into the field " + std::string(spinBox),
        [&] { return plat::windowSystem().clientToScreen(panel->getSystemView(), centre); }, top,
        [&] { return ZamTextField::focusedField() == field; });
    if (!focused) return "(" + std::string(focused.message()) + ")";
    field->setLabel("", false);
    return typed(
        field, [&] { desktop().type(text); }, expected);
  }

  ZamGadgetContainer* window_ = nullptr;
  std::optional<std::string> savedAll_;
};

TEST_F(StationStepDesktopTest, DecimalCommasTypedAreTheValuesMeant) {
  Link link;
  link.setMethod(kMethodSnr);
  const char title[] = "Emetteur";
  window_ = new ZamGadgetContainer(display_.get(), "Main", title, ZamRect{100, 100, 600, 400}, 0, true, 0);
  auto* step = new EditStationER(window_, nullptr, &link, 1);
  ZamView::showPendingViews();
  plat::WindowHandle top = plat::windowSystem().root(step->getSystemView());
  ASSERT_TRUE(pump([&] { return settled(top, title); })) << "the step never showed in its frame";
  EXPECT_EQ(typeInto(step, "Latitude", "36,75", "36.75"), "36.75") << "in " << locale_;
  EXPECT_EQ(typeInto(step, "Longitude", "2,5", "2.5"), "2.5") << "in " << locale_;
  EXPECT_EQ(typeInto(step, "Puiss", "2,5", "2.5"), "2.5") << "in " << locale_;
  desktop().screenshotInto(HLV_SCREENSHOT_DIR, "station-step-commas");
  ASSERT_EQ(step->apply(), 0);
  EXPECT_NEAR(link.transmitter().station().latitude(), 36.75, 1e-4);
  EXPECT_NEAR(link.transmitter().station().longitude(), 2.5, 1e-4);
  EXPECT_NEAR(link.transmitter().power(), 2.5, 1e-4);
}

}  // namespace

/*
 * Checks the behaviour that generated panels get from their shared base code: their size, whether
 * they open shown, and how a gadget's callback reaches a handler. Small subclasses override one
 * virtual method each to record or steer a call, and handlers left alone are recognised by the
 * default text they add to ZamModalScript::prints().
 */
#include "GUI/generated/GeneratedPanel.h"

#include "GUI/generated/GAboutDlg.h"
#include "GUI/generated/GChartPanel.h"
#include "GUI/generated/GEditDlg.h"
#include "GUI/GuiDisplay.h"
#include "model/Settings.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/gadgets/ZamButton.h"

#include <string>
#include <vector>

namespace {

// Runs the gadget's generic callback directly, with no mouse event, so it works on a dialog that
// was never shown.
void press(ZamGraphic* gadget) {
  ZamGraphicHolder::callObjectCallback(ZamGraphicSymbols::get().genericCallback, gadget);
}

// Keeps which gadgets reached the overridden handler.
struct RecordingAbout : GAboutDlg {
  explicit RecordingAbout(ZamDisplay* display) : GAboutDlg(display) {}
  // Does not call the base handler, so the default text must not appear when this one is reached.
  void onClose(ZamGraphic* graphic) override { closers.push_back(graphic); }
  std::vector<ZamGraphic*> closers;
};

struct RefreshingChart : GChartPanel {
  explicit RefreshingChart(ZamDisplay* display) : GChartPanel(display) {}
  void refreshTable() override { ++refreshes; }
  int refreshes = 0;
};

struct HelpedWizard : GEditDlg {
  HelpedWizard(ZamDisplay* display, const char* page) : GEditDlg(display), page_(page) {}
  const char* helpPageName() const override { return page_; }
  // Keeps the pointer and not a copy, so the text must outlive the wizard; null means that the
  // wizard names no page.
  const char* page_;
};

}  // namespace

TEST(GeneratedPanelTest, APanelBuiltWithoutARectangleHasItsTablesSize) {
  GuiDisplay d;
  GAboutDlg dialog(d.display.get());
  const PanelEntry* entry = findPanelEntry("GAboutDlg");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(dialog.boundingBox().width, std::uint32_t(entry->width));
  EXPECT_EQ(dialog.boundingBox().height, std::uint32_t(entry->height));
  EXPECT_EQ(panelRectangle("GChartPanel", nullptr).width, 757u);
  EXPECT_EQ(panelRectangle("GChartPanel", nullptr).height, 405u);
  // A rectangle passed in wins over the table's size: the width is 70 here, not 757.
  const ZamRect given{5, 6, 70, 80};
  EXPECT_EQ(panelRectangle("GChartPanel", &given).width, 70u);
}

TEST(GeneratedPanelTest, ADialogIsShownOnceReadOnlyWhenAskedTo) {
  GuiDisplay d;
  GAboutDlg hidden(d.display.get());
  EXPECT_FALSE(hidden.isViewable());
  GAboutDlg shown(d.display.get(), "GAboutDlg", "", nullptr, true);
  EXPECT_TRUE(shown.isViewable());
  EXPECT_NE(shown.getObject("CloseBtn"), nullptr);
}

TEST(GeneratedPanelTest, AHandlerNotOverriddenShowsItsDefaultTextWithTheGadgetsClass) {
  GuiDisplay d;
  GAboutDlg dialog(d.display.get());
  ZamGraphic* button = dialog.getObject("CloseBtn");
  ASSERT_NE(button, nullptr);
  press(button);
  EXPECT_EQ(ZamModalScript::prints(), std::vector<std::string>({" ZamButton : onClose method ..."}));
  // The dialog was built hidden, and running its handler must not bring it up.
  EXPECT_FALSE(dialog.isViewable());
}

TEST(GeneratedPanelTest, TwoGadgetsOnOneCallbackReachTheSameHandlerEachWithItself) {
  GuiDisplay d;
  RecordingAbout dialog(d.display.get());
  auto* second = new ZamButton(d.display.get(), "Fermer", ZamRect{10, 10, 60, 24}, 2);
  // The callback is registered as the symbol "onClose" and not as a function, so it is the dialog
  // holding the button that supplies the handler; the button is added to it before being pressed.
  second->addCallback(ZamGraphicSymbols::get().genericCallback, ZamGetSymbol("onClose", 1), nullptr);
  dialog.addObject("Second", second, false);
  ZamGraphic* first = dialog.getObject("CloseBtn");
  press(first);
  press(second);
  EXPECT_EQ(dialog.closers, std::vector<ZamGraphic*>({first, second}));
  EXPECT_TRUE(ZamModalScript::prints().empty());
}

TEST(GeneratedPanelTest, TheResultsChoicesRefreshTheTableInsteadOfTheDefaultText) {
  GuiDisplay d;
  RefreshingChart chart(d.display.get());
  ZamButton gadget(d.display.get(), "x", ZamRect{0, 0, 10, 10}, 2);
  // The handlers are called directly, so the gadget need not belong to the chart; its class name
  // is what the default text shows.
  chart.onSelectProba(&gadget);
  chart.onSelectFreqHour(&gadget);
  EXPECT_EQ(chart.refreshes, 2);
  chart.onHelp(&gadget);
  EXPECT_EQ(ZamModalScript::prints(), std::vector<std::string>({" ZamButton : onHelp method ..."}));
}

TEST(GeneratedPanelTest, TheWizardsHelpOpensItsWindowsPageWhenItNamesOne) {
  GuiDisplay d;
  ZamButton gadget(d.display.get(), "Aide", ZamRect{0, 0, 10, 10}, 2);
  HelpedWizard without(d.display.get(), nullptr);
  without.onHelp(&gadget);
  EXPECT_EQ(ZamModalScript::prints(), std::vector<std::string>({" ZamButton : onHelp method ..."}));
  // A browser that cannot start: the page is asked for, and nothing is shown.
  theSettings().browser = plat::SystemPath::fromText("/nonexistent/browser");
  HelpedWizard with(d.display.get(), "hlv_editeur_antennes.htm");
  with.onHelp(&gadget);
  // The one text is still that of the wizard without a page, so the second call added none.
  EXPECT_EQ(ZamModalScript::prints().size(), 1u);
  // The settings are shared by the whole program, so the browser is put back to an empty path for
  // the tests that follow.
  theSettings().browser = plat::SystemPath();
}

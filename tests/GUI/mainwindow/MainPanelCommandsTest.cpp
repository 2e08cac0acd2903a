// The main window's quit, its window close, every menu accelerator typed on the keyboard,
// the coordinate unit, help and the about box.
#include "GUI/mainwindow/MainPanel.h"

#include "GUI/results/ChartPanel.h"

#include "GUI/DrawnPanel.h"
#include "GUI/MainWindow.h"
#include "GUI/PanelFileClasses.h"
#include "GUI/TypedKeys.h"
#include "GUI/generated/GeneratedPanel.h"
#include "model/Link.h"
#include "model/Settings.h"
#include "model/ToolkitHooks.h"
#include "ChildWait.h"
#include "platform/WindowConstants.h"
#include "zamvistra/display/views/ZamModalScript.h"
#include "zamvistra/gadgets/fields/ZamNumberField.h"
#include "zamvistra/menus/ZamMenuBar.h"
#include "zamvistra/menus/ZamMenuItem.h"
#include "zamvistra/menus/ZamPopupMenu.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

namespace {

// Every handler of the main window tells its name, and does nothing else.
struct RecordingPanel : MainPanel {
  using MainPanel::MainPanel;
#define HLV_RECORD_HANDLER(name, kind) \
  void name(ZamGraphic*) override { called.push_back(#name); }
  HLV_GMAINPANEL_CALLBACKS(HLV_RECORD_HANDLER)
#undef HLV_RECORD_HANDLER
  std::vector<std::string> called;
};

// The main window of recording handlers, shown, active and with the keyboard.
struct RecordingWindow {
  RecordingWindow() {
    registerPanelFileClasses();
    panel = std::make_unique<RecordingPanel>(d.display.get(), "GMainPanel", "Halvane", nullptr);
    panel->show();
    ZamDispatchPending();
    plat::windowSystem().setActiveWindow(panel->getSystemView());
    plat::windowSystem().setFocus(panel->getSystemView());
  }

  GuiDisplay d;
  MainWindow::WorkingDirectory directory{"0", ""};
  std::unique_ptr<RecordingPanel> panel;
};

// Types a key on the focused window, with Control held when asked.
void typeKey(int key, bool control) {
  plat::InputEvent event;
  event.kind = plat::InputEvent::kKeyDown;
  if (control) {
    event.key = plat::kKeyControl;
    plat::windowSystem().postInput(event);
  }
  event.key = key;
  plat::windowSystem().postInput(event);
  event.kind = plat::InputEvent::kKeyUp;
  plat::windowSystem().postInput(event);
  if (control) {
    event.key = plat::kKeyControl;
    plat::windowSystem().postInput(event);
  }
  ZamDispatchPending();
}

ZamPopupMenu* menuHolding(ZamAbstractMenu* menu, const char* label, std::uint16_t& index) {
  for (std::uint16_t i = 0; i < menu->getItemsCount(); ++i) {
    ZamMenuItem* item = menu->getItem(i);
    if (ZamPopupMenu* sub = item->getSubMenu()) {
      if (ZamPopupMenu* found = menuHolding(sub, label, index)) return found;
    } else if (item->getLabel() != nullptr && std::string(item->getLabel()) == label) {
      index = i;
      return dynamic_cast<ZamPopupMenu*>(menu);
    }
  }
  return nullptr;
}

// Chooses a menu entry as the menu does when the user releases the pointer on it.
void choose(MainWindow& w, const char* label) {
  auto* bar = w.object<ZamMenuBar>("MenuBar");
  // The drop-downs hang under their titles, as when the user opens them.
  for (std::uint16_t i = 0; i < bar->getItemsCount(); ++i) bar->attachSubMenu(i);
  std::uint16_t index = 0;
  ZamPopupMenu* menu = menuHolding(bar, label, index);
  ASSERT_NE(menu, nullptr) << label;
  menu->setSelectedItemIndex(index);
  menu->activateItem(index);
}

// A help page the test's browser has made in the help directory.
bool pageOpened(const std::string& file) {
  return waitForChild([&] { return std::filesystem::exists(file); });
}

// The program ends: what the exit service does with the application is for it to know.
MainWindow::LoopLessApp* endingApplication = nullptr;
std::vector<int> endings;
void endProgram(int status) {
  endings.push_back(status);
  delete endingApplication;
  endingApplication = nullptr;
}

}  // namespace

// Quit ends through the exit service, which here takes the whole application, window
// included, away: the handler must use nothing of it afterwards (AddressSanitizer
// watches the freed window).
TEST(MainPanelCommandsTest, QuitEndsThroughTheExitServiceAndUsesNothingAfter) {
  GuiDisplay d;
  MainWindow::WorkingDirectory directory("0", "");
  endingApplication = new MainWindow::LoopLessApp(d.display.get());
  endingApplication->run();
  MainPanel* panel = endingApplication->mainPanel();
  panel->setLink(std::make_unique<Link>());
  endings.clear();
  setToolkitHooks(nullptr, endProgram);
  panel->onQuit(nullptr);
  EXPECT_EQ(endings, std::vector<int>{0});
  EXPECT_EQ(endingApplication, nullptr);
  delete endingApplication;
}

TEST(MainPanelCommandsTest, QuitAsksToSaveAndStaysWhenTheWantedSaveDidNotHappen) {
  MainWindow w;
  w.panel->setLink(std::make_unique<Link>());
  w.panel->setModified(true);
  ZamModalScript::pushApply();   // "Oui": save it
  ZamModalScript::pushCancel();  // but no file is chosen
  w.panel->onQuit(nullptr);
  EXPECT_TRUE(GuiDisplay::hooks().exits.empty());
  EXPECT_NE(w.panel->getLink(), nullptr);
  ZamModalScript::pushCancel();  // "Non"
  w.panel->onQuit(nullptr);
  EXPECT_EQ(GuiDisplay::hooks().exits, std::vector<int>{0});
  EXPECT_EQ(w.panel->getLink(), nullptr);
  EXPECT_EQ(GuiDisplay::openedTitles(),
            (std::vector<std::string>{"Demande de confirmation", "Enregistrer la liaison", "Demande de confirmation"}));
}

// Closing the window quits. So does another program's destroying it, or taking it off
// the screen, as the window's close would: the program, left with no window, says why on
// standard error.
TEST(MainPanelCommandsTest, ClosingTheWindowQuits) {
  struct Case {
    const char* name;
    std::optional<plat::ScreenLoss> lost;  // none: the window's own close
    const char* said;
  };
  const Case cases[] = {
      {"its close", std::nullopt, ""},
      {"destroyed by another program", plat::ScreenLoss::kDestroyed,
       "hlv: another program destroyed the main window: it is closed as by its close button\n"},
      {"taken off the screen by another program", plat::ScreenLoss::kWithdrawn,
       "hlv: another program took the main window off the screen: it is closed as by its close button\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MainWindow w;
    testing::internal::CaptureStderr();
    if (c.lost)
      plat::windowSystem().followScreenLoss(w.panel->getSystemView(), *c.lost);
    else
      plat::windowSystem().postMessage(w.panel->getSystemView(), plat::kMsgClose, 0, 0);
    ZamDispatchPending();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.said);
    EXPECT_EQ(GuiDisplay::hooks().exits, std::vector<int>{0});
  }
}

// Each accelerator of the menus, typed on the keyboard, runs its entry's handler; an
// entry that needs a link does nothing without one.
TEST(MainPanelCommandsTest, EveryAcceleratorRunsItsHandler) {
  RecordingWindow w;
  RecordingPanel& panel = *w.panel;
  struct Case {
    const char* name;
    int key;
    bool control;
    const char* handler;
  };
  const Case cases[] = {{"Ctrl+N", 'N', true, "onNewScenario"},   {"Ctrl+O", 'O', true, "onLoadScenario"},
                        {"Ctrl+F", 'F', true, "onCloseScenario"}, {"Ctrl+S", 'S', true, "onSaveScenario"},
                        {"Ctrl+P", 'P', true, "onPrint"},         {"Ctrl+Q", 'Q', true, "onQuit"},
                        {"Ctrl+G", 'G', true, "onCalculate"},     {"Ctrl+H", 'H', true, "onShowChart"},
                        {"Ctrl+A", 'A', true, "onEditAnt"},       {"Ctrl+T", 'T', true, "onEditStation"},
                        {"Ctrl+I", 'I', true, "onEditIR5"},       {"F1", plat::kKeyF1, false, "onHelp"}};
  const char* const needALink[] = {"onCloseScenario", "onSaveScenario", "onPrint", "onCalculate"};
  for (const bool withLink : {false, true}) {
    panel.setLink(withLink ? std::make_unique<Link>() : nullptr);
    for (const Case& row : cases) {
      SCOPED_TRACE(std::string(row.name) + (withLink ? " with a link" : " without a link"));
      panel.called.clear();
      typeKey(row.key, row.control);
      bool linkNeeded = false;
      for (const char* name : needALink) linkNeeded = linkNeeded || std::string(name) == row.handler;
      if (!withLink && linkNeeded)
        EXPECT_TRUE(panel.called.empty());
      else
        EXPECT_EQ(panel.called, std::vector<std::string>{row.handler});
    }
  }
}

TEST(MainPanelCommandsTest, TheUnitEntriesShowTheCoordinatesInTheirUnitAndKeepIt) {
  MainWindow w;
  auto link = std::make_unique<Link>();
  link->transmitter().setStation(StationListNode("A", "", -12.5, 2.25, 0));
  link->receiver().setStation(StationListNode("B", "", 45.75, -100.1, 0));
  w.panel->setLink(std::move(link));
  auto number = [&](const char* name) {
    bool error = true;
    const double value = w.object<ZamNumberField>(name)->getFloatValue(error);
    EXPECT_FALSE(error) << name;
    return value;
  };
  auto checked = [&](const char* label) {
    std::uint16_t index = 0;
    ZamPopupMenu* menu = menuHolding(w.object<ZamMenuBar>("MenuBar"), label, index);
    return menu != nullptr && menu->getItem(index)->isChecked();
  };
  const char minutes[] = "Degr\xE9s, minutes";
  const char hundredths[] = "Degr\xE9s, centi\xE8mes";
  struct Case {
    const char* entry;
    int unit;
    double latE, longE, latR, longR;
  };
  const Case cases[] = {{minutes, 1, 12.30, 2.15, 45.45, 100.06},
                        {minutes, 1, 12.30, 2.15, 45.45, 100.06},
                        {hundredths, 0, 12.5, 2.25, 45.75, 100.1}};
  for (const Case& row : cases) {
    SCOPED_TRACE(std::string(row.entry) + " " + std::to_string(row.unit));
    choose(w, row.entry);
    EXPECT_EQ(coordinateUnit(), row.unit);
    EXPECT_EQ(checked(minutes), row.unit == 1);
    EXPECT_EQ(checked(hundredths), row.unit == 0);
    EXPECT_NEAR(number("LatE"), row.latE, 1e-4);
    EXPECT_NEAR(number("LongE"), row.longE, 1e-4);
    EXPECT_NEAR(number("LatR"), row.latR, 1e-4);
    EXPECT_NEAR(number("LongR"), row.longR, 1e-4);
  }
  // The unit is the settings' for the next start.
  const IniFile settings(plat::SystemPath::fromText(w.directory.scratch.file("brak.ini").c_str()));
  EXPECT_EQ(settings.getValue("BRAK", "unite").value_or(""), "0");
}

TEST(MainPanelCommandsTest, HelpOpensTheWindowsPageAndTheSummaryTheIndex) {
  MainWindow w;
  const std::string help = w.directory.scratch.file("aide");
  std::filesystem::create_directory(help);
  // The browser is given a file URL: this one makes the file it names, anchor left off.
  const std::string browser = w.directory.scratch.file("browser");
  {
    std::ofstream script(browser);
    script << "#!/bin/sh\npage=\"${1#file://}\"\ntouch \"${page%%#*}\"\n";
  }
  std::filesystem::permissions(browser, std::filesystem::perms::owner_all);
  theSettings().browser = plat::SystemPath::fromBytes(browser);
  theSettings().helpDirectory = plat::SystemPath::fromBytes(help);
  choose(w, "Aide");
  EXPECT_TRUE(pageOpened(help + "/hlv_fenetre_principale.htm"));
  EXPECT_FALSE(std::filesystem::exists(help + "/hlv_index.htm"));
  choose(w, "Sommaire de l'aide");
  EXPECT_TRUE(pageOpened(help + "/hlv_index.htm"));
}

// The about box is a box of the main window, which owns it: a window manager keeps it over
// the main window, and shows it as its dialog.
TEST(MainPanelCommandsTest, AboutShowsTheBoxWithItsButton) {
  MainWindow w;
  bool button = false;
  plat::WindowHandle owner = 0;
  ZamModalScript::pushApply([&](ZamView* view) {
    auto* about = dynamic_cast<ZamGadgetContainer*>(view);
    button = about != nullptr && about->getObject("CloseBtn") != nullptr;
    owner = plat::windowSystem().owner(view->getSystemView());
  });
  choose(w, "A propos de Halvane...");
  EXPECT_EQ(GuiDisplay::openedTitles(), std::vector<std::string>{"Halvane"});
  EXPECT_TRUE(button);
  EXPECT_EQ(owner, w.panel->getSystemView()) << "the main window does not own the about box";
}

// The about box is closed from the keyboard as by its button (Return or Escape), and
// keeps its size: a larger box would show its logo and text in a corner.
TEST(MainPanelCommandsTest, TheAboutBoxClosesFromTheKeyboardAndKeepsItsSize) {
  for (int key : {int(plat::kKeyReturn), int(plat::kKeyEscape)}) {
    SCOPED_TRACE(key);
    MainWindow w;
    std::uint32_t style = 0;
    typed::ModalKeys keys([&] {
      plat::WindowHandle top = plat::windowSystem().activeWindow();
      style = plat::windowSystem().style(top);
      typed::press(key);
    });
    choose(w, "A propos de Halvane...");
    EXPECT_EQ(keys.dryRuns(), 1) << "the key left the box open";
    EXPECT_EQ(style & plat::kStyleThickFrame, 0u);
    EXPECT_EQ(style & plat::kStyleMaximizeBox, 0u);
  }
}

// Alt with a title's underlined letter, typed on the keyboard, drops that title's menu
// down; Escape closes it again. The keys are the window's afterwards: the save question
// that Ctrl+F asks over a modified link answers Escape with "Non" (closed unsaved).
TEST(MainPanelCommandsTest, AltWithATitlesLetterOpensItsMenuAndEscapeAnswersTheSaveQuestion) {
  MainWindow w;
  auto* bar = w.object<ZamMenuBar>("MenuBar");
  ASSERT_NE(bar, nullptr);
  const struct {
    int key;
    std::uint16_t title;
  } cases[] = {{'F', 0}, {'L', 1}, {'D', 2}, {'P', 3}, {'A', 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(char(c.key));
    typed::type(c.key, {plat::kKeyMenu});
    ASSERT_NE(bar->openMenu(), nullptr);
    EXPECT_EQ(bar->openMenu(), bar->getItem(c.title)->getSubMenu());
    typed::type(plat::kKeyEscape);
    typed::type(plat::kKeyEscape);
    EXPECT_EQ(bar->openMenu(), nullptr);
  }
  auto link = std::make_unique<Link>();
  w.panel->setLink(std::move(link));
  w.panel->setModified(true);
  typed::ModalKeys keys([] { typed::press(plat::kKeyEscape); });
  typed::type('F', {plat::kKeyControl});
  EXPECT_EQ(keys.dryRuns(), 1);
  EXPECT_EQ(w.panel->getLink(), nullptr);
}

// Alt with the letter of the title Escape left lit (after Alt+F, Escape, Alt+L, Escape)
// drops that title's menu down again; Escape twice then puts the bar out, lighting no title:
// the keyboard is back where it was, and Right then opens no menu of the bar that looks
// untouched.
TEST(MainPanelCommandsTest, AltWithTheLitTitlesLetterOpensItsMenuAgainAndEscapeTwiceLeavesTheArrowsToTheWindow) {
  MainWindow w;
  auto* bar = w.object<ZamMenuBar>("MenuBar");
  ASSERT_NE(bar, nullptr);
  ZamGraphic* before = w.panel->getFocus();
  ASSERT_NE(before, nullptr);
  for (int key : {'F', 'L'}) {
    typed::type(key, {plat::kKeyMenu});
    typed::type(plat::kKeyEscape);
  }
  ASSERT_EQ(bar->getSelectedItemIndex(), 1);
  ASSERT_EQ(bar->openMenu(), nullptr);
  typed::type('L', {plat::kKeyMenu});
  EXPECT_EQ(bar->getSelectedItemIndex(), 1);
  ASSERT_NE(bar->openMenu(), nullptr) << "Alt+L dropped no menu";
  EXPECT_EQ(bar->openMenu(), bar->getItem(1)->getSubMenu());
  typed::type(plat::kKeyEscape);
  typed::type(plat::kKeyEscape);
  EXPECT_EQ(bar->getSelectedItemIndex(), ZamAbstractMenu::kNoItem);
  EXPECT_EQ(w.panel->getFocus(), before);
  typed::type(plat::kKeyRight);
  EXPECT_EQ(bar->openMenu(), nullptr);
  EXPECT_EQ(bar->getSelectedItemIndex(), ZamAbstractMenu::kNoItem);
}

TEST(MainPanelCommandsTest, AcceleratorsStillWorkAfterAClickAnywhereInTheWindow) {
  RecordingWindow w;
  RecordingPanel& panel = *w.panel;
  // The chart is a view of its own inside the window: a click there gives it the keys.
  const char* const clicked[] = {"CurveMgr", "ScenarioName", "CurveMgr", "Frequencies"};
  for (const char* name : clicked) {
    SCOPED_TRACE(std::string("after a click on ") + name);
    ZamGraphic* object = panel.getObject(name);
    ASSERT_NE(object, nullptr);
    ZamRect box;
    object->boundingBox(box, nullptr);
    drawn::clickAt(&panel, box.x + std::int32_t(box.width / 2), box.y + std::int32_t(box.height / 2));
    for (const auto& [key, handler] : {std::pair<int, const char*>{'N', "onNewScenario"}, {'O', "onLoadScenario"}}) {
      panel.called.clear();
      typeKey(key, true);
      EXPECT_EQ(panel.called, std::vector<std::string>{handler});
    }
  }
}

// The keys of one window leave nothing behind for the next: after a menu was opened with
// Alt and a letter and closed with Escape, the release of Ctrl+F in a new window is no
// Escape that would answer its save question before the user does.
TEST(MainPanelCommandsTest, TheMenuKeysOfOneWindowAnswerNoQuestionOfTheNext) {
  {
    MainWindow first;
    typed::type('F', {plat::kKeyMenu});
    typed::type(plat::kKeyEscape);
    typed::type(plat::kKeyEscape);
  }
  MainWindow w;
  w.panel->setLink(std::make_unique<Link>());
  w.panel->setModified(true);
  typed::ModalKeys keys([] { typed::press(plat::kKeyEscape); });
  typed::type('F', {plat::kKeyControl});
  EXPECT_EQ(keys.dryRuns(), 1);
  EXPECT_EQ(w.panel->getLink(), nullptr);
}

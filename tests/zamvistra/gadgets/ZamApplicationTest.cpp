#include "zamvistra/gadgets/ZamApplication.h"

#include "DialogPanel.h"
#include "zamvistra/display/PropertyRoundTrip.h"
#include "zamvistra/display/support/ZamSanitizer.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/gadgets/ZamButton.h"
#include "zamvistra/gadgets/ZamGadgetContainer.h"

#include <string>
#include <vector>

#if ZAM_ADDRESS_SANITIZER
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// None of the overrides calls its base. Because mainLoop() only counts, run() returns instead of
// waiting for events.
struct CountingApplication : ZamApplication {
  CountingApplication(ZamDisplay* display) : ZamApplication(display, "Hlv", false) {}
  void makePanels() override { ++made; }
  void beforeMainLoop() override { ++before; }
  void mainLoop() override { ++loops; }
  int made = 0, before = 0, loops = 0;
};

// An application whose scripts start from a state object of its own.
struct RootedApplication : ZamApplication {
  RootedApplication(ZamDisplay* display) : ZamApplication(display, "Hlv", false) {}
  // Gives scripts the address of a member, so the object answered lives exactly as long as the
  // application.
  ZamValueInterface* getRootState() override { return &root; }
  ZamValueInterface root;
};

// A test whose process ends through the exit panel leaves its display and
// panels behind on purpose: what it makes is no leak for the dying process.
struct LeftAtExit {
#if ZAM_ADDRESS_SANITIZER
  // The sanitizer ignores what is allocated between this call and its matching enable. The guard
  // must therefore be declared before the objects it covers: declared first, it is destroyed last.
  LeftAtExit() { __lsan_disable(); }
  ~LeftAtExit() { __lsan_enable(); }
#endif
};

// The name is passed twice, and the 50 by 40 size has no bearing on the tests. The panel is on the
// heap because an application or a script may delete it.
ZamGadgetContainer* newPanel(ZamDisplay* display, const char* name) {
  return new ZamGadgetContainer(display, name, name, ZamRect{0, 0, 50, 40}, 0, false, 0);
}

// Calls a script method with one argument (or none); answers the call's result.
bool call(ZamApplication& application, const char* method, ZamValue* argument, ZamValue* result = nullptr) {
  // The order counts: the name selects the method, the descriptor then creates the argument slots,
  // and only after that may a slot be written. Slot 0 is the return value, so the one argument
  // goes to slot 1. The result is copied out even when the call was refused.
  ZamValue value;
  value.setName(ZamGetSymbol(method, 1));
  application.getValueDescriptor(value);
  if (argument != nullptr) value.getArguments()[1] = *argument;
  bool done = application.applyValue(value);
  if (result != nullptr) *result = value.getArguments()[0];
  return done;
}

}  // namespace

// Two runs give one makePanels() but two beforeMainLoop() and two mainLoop() calls. With the exit
// panel switched off and makePanels() only counting, the list stays empty.
TEST(ZamApplicationTest, RunMakesThePanelsOnceAndPreparesTheLoopEachTime) {
  DialogDisplay d;
  CountingApplication application(d.display.get());
  application.setShowExitPanel(false);
  application.run();
  application.run();
  EXPECT_EQ(application.made, 1);
  EXPECT_EQ(application.before, 2);
  EXPECT_EQ(application.loops, 2);
  EXPECT_TRUE(application.getPanels().empty());
}

TEST(ZamApplicationTest, TheExitPanelIsTitledWithTheNameAndFilledByItsButton) {
  [[maybe_unused]] LeftAtExit leftAtExit;
  DialogDisplay d;
  // The exit button deletes the application.
  auto* application = new CountingApplication(d.display.get());
  // The exit panel was not switched off and makePanels() adds nothing, so the single panel found
  // afterwards is the exit panel.
  application->run();
  ASSERT_EQ(application->getPanels().size(), 1u);
  auto* panel = dynamic_cast<ZamGadgetContainer*>(application->getPanels()[0]);
  ASSERT_NE(panel, nullptr);
  EXPECT_STREQ(panel->getName(), "Hlv");
  EXPECT_STREQ(panel->getTitle(), "Hlv");
  EXPECT_TRUE(panel->isViewable());
  ASSERT_EQ(panel->getObjects().size(), 1u);
  auto* button = dynamic_cast<ZamButton*>(panel->getObjects()[0]);
  ASSERT_NE(button, nullptr);
  EXPECT_STREQ(button->getLabel(), "Exit Hlv");
  // The button must cover the whole panel, so its size is compared with the panel's box and not
  // with fixed numbers.
  EXPECT_EQ(button->getRect().width, panel->boundingBox().width);
  EXPECT_EQ(button->getRect().height, panel->boundingBox().height);
  // The death test runs activate() in a child process, which must end with code 0. In this process
  // the application is still alive, hence the delete that follows.
  EXPECT_EXIT(button->activate(), ::testing::ExitedWithCode(0), "");
  delete application;
}

// Both panels are called "main": the lookup answers the one added first, and "Main" finds nothing
// because case counts. The hidden second panel still knows its application.
TEST(ZamApplicationTest, PanelsAreFoundByNameFirstAddedFirst) {
  DialogDisplay d;
  CountingApplication application(d.display.get());
  ZamGadgetContainer* first = newPanel(d.display.get(), "main");
  ZamGadgetContainer* second = newPanel(d.display.get(), "main");
  application.addPanel(first);
  application.addPanel(second);
  EXPECT_EQ(application.getPanel("main"), first);
  EXPECT_EQ(application.getPanel("Main"), nullptr);
  EXPECT_EQ(ZamGetApplication(second), &application);
}

TEST(ZamApplicationTest, APanelMovesBetweenApplications) {
  DialogDisplay d;
  CountingApplication one(d.display.get()), other(d.display.get());
  ZamGadgetContainer* panel = newPanel(d.display.get(), "main");
  EXPECT_EQ(panel->getApplication(), nullptr);
  panel->setApplication(&one);
  panel->setApplication(&one);  // already there: not listed twice
  EXPECT_EQ(one.getPanels(), std::vector<ZamView*>{panel});
  // Giving the panel to another application also takes it off the first one's list, so it is never
  // in both.
  panel->setApplication(&other);
  EXPECT_EQ(panel->getApplication(), &other);
  EXPECT_TRUE(one.getPanels().empty());
  panel->setApplication(nullptr);
  EXPECT_EQ(panel->getApplication(), nullptr);
  EXPECT_TRUE(other.getPanels().empty());
  // After setApplication(nullptr) no application lists the panel, which leaves the test to delete
  // it.
  delete panel;
}

TEST(ZamApplicationTest, APanelDeletedByTheProgramLeavesTheList) {
  DialogDisplay d;
  auto* application = new CountingApplication(d.display.get());
  ZamGadgetContainer* kept = newPanel(d.display.get(), "kept");
  ZamGadgetContainer* gone = newPanel(d.display.get(), "gone");
  application->addPanel(kept);
  application->addPanel(gone);
  // Deleting a listed panel directly takes it off the list; otherwise the application would keep a
  // dangling pointer.
  delete gone;
  EXPECT_EQ(application->getPanels(), std::vector<ZamView*>{kept});
  // With false the panel is only detached. It stays alive, as the query below and the final delete
  // need.
  application->removePanel(kept, false);
  EXPECT_TRUE(application->getPanels().empty());
  EXPECT_EQ(ZamGetApplication(kept), nullptr);
  // Neither panel is deleted again; the display it does not own stays open.
  delete application;
  EXPECT_TRUE(d.display->isOpened());
  delete kept;
}

TEST(ZamApplicationTest, ScriptMethodsFindAddAndDeletePanels) {
  DialogDisplay d;
  CountingApplication application(d.display.get());
  ZamGadgetContainer* panel = newPanel(d.display.get(), "main");
  ZamValue argument;
  argument.setObject(panel);
  ASSERT_TRUE(call(application, "addPanel", &argument));
  ZamValue name;
  name = "main";
  ZamValue result;
  ASSERT_TRUE(call(application, "getPanel", &name, &result));
  EXPECT_EQ(result.getObject(), panel);
  name = "none";
  // A name that matches no panel is not a failed call: the call succeeds and its result has no
  // type.
  ASSERT_TRUE(call(application, "getPanel", &name, &result));
  EXPECT_EQ(result.getTypeCode(), ZamTypeCode::None);
  // Here too the call succeeds, and the false answer is in the return slot. Only a wrong argument,
  // such as the text at the end, makes the call itself fail.
  ASSERT_TRUE(call(application, "setState", &name, &result));
  EXPECT_FALSE(result.toBoolean());
  // Only the call itself holds the panel when the script deletes it.
  argument.empty();
  // Both values still refer to the panel from the earlier calls, so they are emptied before the
  // removal. For the same reason the removal is built in place and not through call(), which would
  // need one more value holding the panel.
  result.empty();
  ZamValue removal;
  removal.setName(ZamGetSymbol("removePanel", 1));
  application.getValueDescriptor(removal);
  removal.getArguments()[1].setObject(panel);
  ASSERT_TRUE(application.applyValue(removal));
  EXPECT_TRUE(application.getPanels().empty());  // deleted: the sanitizer sees no second delete
  ZamValue text;
  text = "not a panel";
  EXPECT_FALSE(call(application, "addPanel", &text));
}

TEST(ZamApplicationTest, DefaultAndEnumMethodsNameGetPanel) {
  DialogDisplay d;
  CountingApplication application(d.display.get());
  for (const char* accessor : {"defaultMethod", "enumMethod"}) {
    SCOPED_TRACE(accessor);
    ZamValue value;
    value.setName(ZamGetSymbol(accessor, 1));
    application.queryValue(value);
    EXPECT_STREQ(value.toString(), "getPanel");
  }
  ZamValue root;
  root.setName(ZamGetSymbol("rootState", 1));
  application.queryValue(root);
  // This application does not override getRootState(), so the property has nothing to give.
  EXPECT_EQ(root.getTypeCode(), ZamTypeCode::None);
}

// Uses the application with its own root state, so that rootState has an object to answer and can
// be compared by address.
TEST(ZamApplicationTest, PropertiesReadSetAndReadAgain) {
  DialogDisplay d;
  RootedApplication application(d.display.get());
  expectAccessorsInOrder(application, {"getPanel", "addPanel", "removePanel", "setState", "quit", "rootState",
                                       "defaultMethod", "enumMethod"});
  // Every property of the application is read only.
  expectPropertiesRoundTrip(application, d.display.get(),
                            {{"rootState", nullptr}, {"defaultMethod", nullptr}, {"enumMethod", nullptr}});
  ZamValue root(ZamGetSymbol("rootState", 1));
  application.queryValue(root);
  EXPECT_EQ(root.getObject(), &application.root);
  expectUnknownNameRefused(application);
  // Each method's descriptor: its return slot and its arguments' names, types and first values.
  expectMethodsDescribed(application, {{"getPanel", "return:Object[] name:String=(none)"},
                                       {"addPanel", "return:None panel:Object[]"},
                                       {"removePanel", "return:None panel:Object[]"},
                                       {"setState", "return:Boolean=false name:String=(none)"},
                                       {"quit", "return:None"}});
  ZamValue flag;
  flag = true;
  expectWrongTypeRefused(application, "rootState", flag);
  // A method is neither read nor set as a value.
  ZamValue method(ZamGetSymbol("getPanel", 1));
  // The error is cleared first, so that the code read afterwards can only come from this query.
  ZamSetValueError(kZamValueNoError, 0);
  application.queryValue(method);
  EXPECT_EQ(ZamGetValueError(), kZamValueMethodOrBadArgument);
  // Assigning text turns the named value into a plain one, which changeValue() must refuse for a
  // method's name.
  method = "main";
  ZamSetValueError(kZamValueNoError, 0);
  EXPECT_FALSE(application.changeValue(method));
  EXPECT_EQ(ZamGetValueError(), kZamValueNotAPlainValue);
}

/*
 * Drives the display, its event loop and its timers on a simulated window system and a manual
 * clock, then checks how a display finds its home, path and message database when it opens. Time
 * moves when a test advances the clock, either directly or from a wait handler that runs when the
 * loop would block. A due timer fires once messages are dispatched, so advancing alone calls
 * nothing. The opening tests set environment variables or write a settings file before
 * constructing a second display, since they check what its constructor made of them. Environment
 * variables, the wait handler, the trace sink and the right button code outlive a single call, so
 * the tests put them back.
 */
#include "zamvistra/display/views/ZamEventLoop.h"

#include "zamvistra/display/DisplayFixture.h"
#include "zamvistra/display/internal/ZamTraceWindow.h"
#include "zamvistra/display/views/ZamTimer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class ZamEventLoopTest : public DisplayFixture {};

// Timer callback shared by several tests; the argument must point to an int that outlives the
// timer.
void count(ZamTimer*, void* argument) { ++*static_cast<int*>(argument); }

TEST_F(ZamEventLoopTest, DisplayOpensWithItsSystemWindowAndPath) {
  EXPECT_NE(display->getModuleInstance(), 0u);
  EXPECT_TRUE(display->isOpened());
  EXPECT_EQ(display->getScreenWidth(), 1280);
  EXPECT_EQ(display->getScreenHeight(), 1024);
  EXPECT_TRUE(ws().isClassRegistered(ZamGetWindowClassName()));
  ASSERT_NE(display->getSystemWindow(), 0u);
  EXPECT_FALSE(ws().isVisible(display->getSystemWindow()));
  EXPECT_STREQ(display->getPath(), "/nowhere/home/data/;/nowhere/home/data/icon/;/nowhere/home/data/images/");
  // With this flag set, closing the display posts the quit message that getMessage reports below
  // by returning false while still filling in the message. Closing also unregisters the window
  // class.
  display->setQuitOnClose(true);
  display->closeDisplay();
  EXPECT_FALSE(ws().isClassRegistered(ZamGetWindowClassName()));
  plat::Message message;
  EXPECT_FALSE(ws().getMessage(message));
  EXPECT_EQ(message.number, plat::kMsgQuit);
}

TEST_F(ZamEventLoopTest, RightButtonCodeFollowsTheMouseSettings) {
  struct Case {
    const char* buttons;
    const char* useRight;
    std::uint16_t code;
    int emulation;
  } cases[] = {{nullptr, nullptr, 4, 1}, {"3", nullptr, 4, 0}, {"2", "TRUE", 4, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    // The variables must be set before the display is constructed, and are removed at the end of
    // the round so the next row starts from unset ones.
    if (c.buttons) setenv("ZamMouseButtons", c.buttons, 1);
    if (c.useRight) setenv("ZamUseRightButton", c.useRight, 1);
    ZamDisplay other("TestButtons", nullptr, 0, nullptr, nullptr, nullptr);
    // Keeps this extra display from posting a quit message when it is destroyed at the end of the
    // round.
    other.setQuitOnClose(false);
    EXPECT_EQ(ZamGetRightButtonCode(), c.code);
    EXPECT_TRUE(ZamRightButtonHasOwnCode());
    EXPECT_EQ(other.getEmulationFlag(), c.emulation);
    unsetenv("ZamMouseButtons");
    unsetenv("ZamUseRightButton");
  }
  // With the middle button's code the right button cannot stand in for it.
  ZamSetRightButtonCode(ZamMiddleButton);
  EXPECT_FALSE(ZamRightButtonHasOwnCode());
  // The code is shared by the whole process, so it is put back for the tests that follow.
  ZamSetRightButtonCode(ZamRightButtonOwnCode);
}

TEST_F(ZamEventLoopTest, TimersFireThroughTheHiddenSystemWindow) {
  int fired = 0;
  // The period is given as seconds and milliseconds, here 0 s and 100 ms.
  ZamTimer timer(display.get(), 0, 100, count, &fired);
  timer.setName("tick");
  timer.run();
  EXPECT_EQ(ZamFindTimer("tick"), &timer);
  EXPECT_EQ(ZamFindTimer("tock"), nullptr);
  clock.advance(100);
  ZamDispatchPending();
  EXPECT_EQ(fired, 1);
  clock.advance(100);
  ZamDispatchPending();
  EXPECT_EQ(fired, 2);
  timer.suspend();
  clock.advance(100);
  ZamDispatchPending();
  EXPECT_EQ(fired, 2);
  // runPeriod restarts the suspended timer with 50 ms. The clock then passes that period many
  // times over, yet a one-shot timer fires once, taking the count from 2 to 3, and stops itself.
  timer.setOneShot(true);
  timer.runPeriod(0, 50);
  clock.advance(500);
  ZamDispatchPending();
  clock.advance(500);
  ZamDispatchPending();
  EXPECT_EQ(fired, 3);
  EXPECT_FALSE(timer.isRunning());
}

TEST_F(ZamEventLoopTest, TheSlotTableGrowsByEightAndRestartsKeepTheirSlot) {
  std::vector<std::unique_ptr<ZamTimer>> timers;
  // Slots are numbered from 1 and handed out in order. Sixteen timers fill two blocks of eight,
  // and the seventeenth forces a third, hence 24 slots.
  for (int i = 0; i < 17; ++i) {
    timers.push_back(std::make_unique<ZamTimer>(display.get(), 1, 0, nullptr, nullptr));
    timers.back()->run();
    EXPECT_EQ(timers.back()->getSlot(), i + 1);
  }
  EXPECT_EQ(ZamTimerSlotCount(), 24);
  // Restarting a running timer changes its period but not its slot: the timer at index 3 stays in
  // slot 4, and 2 s becomes 2000 ms.
  timers[3]->runPeriod(2, 0);
  EXPECT_EQ(timers[3]->getSlot(), 4);
  EXPECT_EQ(timers[3]->getPeriod(), 2000u);
  // A period of zero stops the timer instead of firing it without pause.
  timers[3]->runPeriod(0, 0);
  EXPECT_FALSE(timers[3]->isRunning());
  // Destroying a timer that still runs must also remove it from the window system.
  timers.clear();
  EXPECT_EQ(ws().timerCount(), 0);
}

TEST_F(ZamEventLoopTest, AFiringDuringItsOwnCallbackIsDropped) {
  struct State {
    int calls = 0;
    plat::ManualClock* clock;
  } state{0, &clock};
  ZamTimer timer(
      display.get(), 0, 10,
      [](ZamTimer*, void* argument) {
        auto* s = static_cast<State*>(argument);
        // Ends the recursion should the nested firing get through after all; the test then fails
        // on the count instead of running on without end.
        if (++s->calls > 1) return;
        // Makes the timer due again while its own callback is still active, so the nested dispatch
        // has a firing to drop.
        s->clock->advance(10);
        ZamDispatchPending();  // a nested loop sees the timer due again
      },
      &state);
  timer.run();
  clock.advance(10);
  ZamDispatchPending();
  EXPECT_EQ(state.calls, 1);
}

TEST_F(ZamEventLoopTest, IdleProceduresRunNewestFirstUntilAMessageWaits) {
  ZamEventLoop* loop = ZamEventLoop::current();
  struct Log {
    std::vector<char> calls;
    plat::WindowHandle window;
  } log{{}, display->getSystemWindow()};
  // Traced through: b was added last and runs first, then returns 1 and is removed. a returns 0,
  // stays and runs three times. Its third run brings the log to four entries and posts a message,
  // which ends the idle phase and is what ZamNextEvent returns. The log then reads "baaa".
  loop->addIdleProc(
      [](void* argument) {
        auto* l = static_cast<Log*>(argument);
        l->calls.push_back('a');
        if (l->calls.size() == 4) plat::windowSystem().postMessage(l->window, plat::kMsgUser, 0, 0);
        return 0;
      },
      &log);
  loop->addIdleProc(
      [](void* argument) {
        static_cast<Log*>(argument)->calls.push_back('b');
        return 1;
      },
      &log);
  plat::Message message;
  ASSERT_EQ(ZamNextEvent(message), 1);
  EXPECT_EQ(message.number, plat::kMsgUser);
  EXPECT_EQ(std::string(log.calls.begin(), log.calls.end()), "baaa");
  ASSERT_NE(loop->idleProcs(), nullptr);  // the one returning 0 stays
  // The head of the list serves as the handle for removal. Removing reports 1 when a procedure was
  // found and 0 for null.
  EXPECT_EQ(loop->removeIdleProc(loop->idleProcs()), 1);
  EXPECT_EQ(loop->removeIdleProc(nullptr), 0);
  EXPECT_EQ(loop->idleProcs(), nullptr);
}

TEST_F(ZamEventLoopTest, ProcessInputServesOnlyTheClassAsked) {
  ZamEventLoop* loop = ZamEventLoop::current();
  int fired = 0;
  ZamTimer timer(display.get(), 0, 30, count, &fired);
  timer.run();
  ws().postMessage(display->getSystemWindow(), plat::kMsgUser + 5, 0, 0);
  // One queued user message accounts for both bits, since serving class 4 further down takes it
  // away and leaves 0. The timer, not yet due, adds nothing.
  EXPECT_EQ(loop->pending(), 1 | 4);
  int waits = 0;
  // Stands in for blocking: each wait moves the clock by 10 ms, so the 30 ms timer needs exactly
  // three waits.
  backend().setWaitHandler([&](plat::WindowSystem&) {
    ++waits;
    clock.advance(10);
    return true;
  });
  EXPECT_EQ(loop->processInput(2), 2);  // waits for the timer past the user message
  EXPECT_EQ(waits, 3);
  EXPECT_EQ(fired, 1);
  // Serving the timer must leave the user message in the queue, so the pending bits are the same
  // as before.
  EXPECT_EQ(loop->pending(), 1 | 4);
  EXPECT_EQ(loop->processInput(4), 4);
  // The handler refers to locals of this test and always reports that waiting may go on. It is
  // removed, and the timer stopped, before processInput(7), which has to find that nothing can
  // arrive and return 0.
  backend().setWaitHandler(nullptr);
  timer.suspend();
  EXPECT_EQ(loop->pending(), 0);
  EXPECT_EQ(loop->processInput(7), 0);  // nothing more will come
}

TEST_F(ZamEventLoopTest, WaitEventsBelowOneMillisecondReturnsAtOnce) {
  clock.advance(5);
  // The argument is in microseconds and the result is the clock reading in milliseconds, still 5
  // here because no wait took place.
  EXPECT_EQ(ZamWaitEvents(999), 5u);
  int fired = 0;
  ZamTimer timer(display.get(), 0, 20, count, &fired);
  timer.run();
  // Each wait first puts what was drawn on the screen.
  int presentedWaits = 0;
  int presents = backend().presents();
  backend().setWaitHandler([&](plat::WindowSystem&) {
    // Counts a wait when something was presented since the previous one; the stored number is then
    // moved on for the next comparison.
    if (backend().presents() > presents) ++presentedWaits;
    presents = backend().presents();
    clock.advance(10);
    return true;
  });
  // The wait starts at 5 ms and lasts 45, so it ends at 50. Steps of 10 give 15, 25, 35, 45 and
  // 55, which makes five waits and a result of 55. The 20 ms timer falls due at 25 and 45, hence
  // two firings.
  EXPECT_EQ(ZamWaitEvents(45000), 55u);  // the first clock reading past the end
  EXPECT_EQ(fired, 2);
  EXPECT_EQ(presentedWaits, 5);
  backend().setWaitHandler(nullptr);
}

TEST_F(ZamEventLoopTest, ExitDrainsQueuedMessagesWithTimersStopped) {
  // Static because the window procedure is a plain function pointer and its lambda cannot capture.
  // It is set to 0 separately, as a static keeps its value if the test is run again in the same
  // process.
  static int users = 0;
  users = 0;
  ws().setProcedure(display->getSystemWindow(),
                    [](plat::WindowHandle w, unsigned m, std::uintptr_t wp, std::intptr_t lp) -> std::intptr_t {
                      if (m == plat::kMsgUser) ++users;
                      // Passes the message on, so the system window keeps its normal behaviour
                      // while the messages are counted.
                      return ZamTraceWindow::procedure(w, m, wp, lp);
                    });
  int fired = 0;
  ZamTimer timer(display.get(), 0, 10, count, &fired);
  timer.run();
  // The timer is already due when the exit is prepared, so a count of 0 shows that timers are
  // stopped before the queue is drained.
  clock.advance(10);
  ws().postMessage(display->getSystemWindow(), plat::kMsgUser, 0, 0);
  ws().postMessage(display->getSystemWindow(), plat::kMsgUser, 0, 0);
  ZamPrepareExit();
  EXPECT_EQ(users, 2);
  EXPECT_EQ(fired, 0);
  EXPECT_FALSE(timer.isRunning());
}

TEST_F(ZamEventLoopTest, MainLoopRunsUntilQuit) {
  int fired = 0;
  ZamTimer timer(
      display.get(), 0, 10,
      [](ZamTimer* t, void* argument) {
        if (++*static_cast<int*>(argument) == 3) {
          // The third firing stops the timer and posts the quit message, the one thing here that
          // makes ZamMainLoop return, because the wait handler never gives up.
          t->suspend();
          plat::windowSystem().postQuitMessage(0);
        }
      },
      &fired);
  timer.run();
  backend().setWaitHandler([&](plat::WindowSystem&) {
    clock.advance(10);
    return true;
  });
  ZamMainLoop();
  EXPECT_EQ(fired, 3);
  backend().setWaitHandler(nullptr);
}

}  // namespace

#include "platform/LookAlikeNames.h"
#include "platform/SystemPath.h"
#include "zamvistra/display/MessageBoxRecorder.h"
#include "zamvistra/display/SystemDirectory.h"
#include "zamvistra/display/messages/ZamErrorHandler.h"
#include "zamvistra/display/messages/ZamMessageDatabase.h"

#include <functional>
#include <istream>
#include <memory>
#include <string>

namespace {

class ZamDisplayOpenTest : public DisplayFixture {};

TEST_F(ZamDisplayOpenTest, PathVariableReplacesAndTheKeyPrepends) {
  SystemDirectory system;
  // The settings file carries the name passed to the display's constructor. Its folders come
  // first, the variable takes the place of the default path, and each folder gets a closing slash.
  system.dir.write("TestOpenPath.ini", "[OrzoVistra]\nZamPath=/first;/second\n");
  setenv("ZAMPATH", "/replaced", 1);
  ZamDisplay other("TestOpenPath", nullptr, 0, nullptr, nullptr, nullptr);
  other.setQuitOnClose(false);
  unsetenv("ZAMPATH");
  EXPECT_STREQ(other.getPath(), "/first/;/second/;/replaced/");
}

TEST_F(ZamDisplayOpenTest, MissingHomeIsReportedAndDefaulted) {
  unsetenv("ZAMHOME");
  std::string traced;
  // A lambda without captures is needed for the function pointer, so the string to append to
  // travels as the argument.
  ZamSetTrace(
      true, [](const char* text, void* argument) { static_cast<std::string*>(argument)->append(text); }, &traced);
  ZamDisplay other("TestNoHome", nullptr, 0, nullptr, nullptr, nullptr);
  other.setQuitOnClose(false);
  // Tracing is switched off while the string it writes to still exists.
  ZamSetTrace(false, nullptr, nullptr);
  EXPECT_STREQ(other.getHome(), "c:/orzo/vistra302/");
  EXPECT_NE(traced.find("Setting OrzoVistra home to c:/orzo/vistra302"), std::string::npos);
}

// A folder or file named to the toolkit by ZAMHOME, ZAMPATH or ZAMDB that the program's
// texts cannot spell is refused as if the variable were not set, and the user is told so in
// an error box naming it as the system spells it, once however often it is read; nothing
// is read from a look-alike.
TEST_F(ZamDisplayOpenTest, AnUnspellableNameInTheEnvironmentIsRefusedAndTheUserTold) {
  struct Case {
    const char* variable;
    // Tells whether the display fell back to what it uses when the variable is unset: the default
    // home, a path starting in the default home's data folder, or a message database that already
    // has entries.
    std::function<bool(ZamDisplay&)> takenAsNotSet;
  } cases[] = {
      {"ZAMHOME", [](ZamDisplay& d) { return std::string(d.getHome()) == "c:/orzo/vistra302/"; }},
      {"ZAMPATH", [](ZamDisplay& d) { return std::string(d.getPath()).find("c:/orzo/vistra302/data/") == 0; }},
      {"ZAMDB", [](ZamDisplay& d) { return d.getMessageDatabase()->entryCount() > 0; }},  // the built-in one
  };
  for (const Case& c : cases) {
    for (const LookAlikeName& name : lookAlikeDirectories()) {
      // A null text marks a name the program's texts cannot spell. The others are valid folders
      // and would not be refused.
      if (name.text != nullptr) continue;
      SCOPED_TRACE(std::string(c.variable) + ", " + name.what);
      SystemDirectory system;
      const std::string value = system.dir.file(name.name);
      // Comes before setenv because the ZAMHOME row sets this same variable. For ZAMPATH it has to
      // be unset, as the expected fallback path lies under the default home.
      unsetenv("ZAMHOME");
      setenv(c.variable, value.c_str(), 1);
      // Must exist before the display, whose constructor is what shows the box.
      MessageBoxRecorder recorder;
      ZamDisplay display("TestRefused", nullptr, 0, nullptr, nullptr, nullptr);
      display.setQuitOnClose(false);
      // Reads the variable once more after opening; the count of one box below shows that the user
      // is not told again.
      EXPECT_EQ(display.getEnvText(c.variable), nullptr);
      unsetenv(c.variable);
      ASSERT_EQ(recorder.boxes.size(), 1u);
      const std::string shown = plat::SystemPath::fromBytes(value).shown();
      EXPECT_EQ(recorder.boxes[0].text,
                std::string(c.variable) +
                    " est refus\xE9 : le programme nomme ses fichiers par ses propres textes, qui ne peuvent pas \xE9"
                    "crire " +
                    shown + ". " + c.variable +
                    " est tenu pour non d\xE9"
                    "fini.");
      EXPECT_EQ(recorder.boxes[0].title, "OrzoVistra Error");
      EXPECT_EQ(recorder.boxes[0].style, plat::kMessageBoxIconStop);
      EXPECT_TRUE(c.takenAsNotSet(display));
    }
  }
}

// A folder named in the settings by "home" (or by "ZamHome", which older settings files name
// it by), "ZamPath" or "messageDB" is the one the stored bytes name: a settings file written
// in UTF-8 (as an editor of this system writes it) or in an older file's Latin-1, and a name
// long enough that a cut at 127 bytes would split its last letter.
TEST_F(ZamDisplayOpenTest, AnAccentedFolderInTheSettingsIsTheOneItsBytesName) {
  // The stored and the system spelling differ in the Latin-1 rows: a single byte F4 in the file
  // has to lead to the folder whose name holds C3 B4. The probe for a home lies under data/
  // because the path derived from a home includes that folder.
  struct Case {
    const char* key;
    std::string stored;  // the folder as the settings file holds it
    std::string folder;  // the folder as the system spells it
    const char* file;    // what the key names inside the folder, and where it is made
  } cases[] = {
      {"home", "h\xC3\xB4te", "h\xC3\xB4te", "data/probe.txt"},
      {"home", "h\xF4te", "h\xC3\xB4te", "data/probe.txt"},
      {"ZamHome", "h\xC3\xB4te", "h\xC3\xB4te", "data/probe.txt"},
      {"ZamHome", "h\xF4te", "h\xC3\xB4te", "data/probe.txt"},
      {"ZamPath", "d\xC3\xA9p\xC3\xB4t", "d\xC3\xA9p\xC3\xB4t", "probe.txt"},
      {"ZamPath", "d\xE9p\xF4t", "d\xC3\xA9p\xC3\xB4t", "probe.txt"},
      {"ZamPath", "", "", "probe.txt"},  // the long name, made below
      {"messageDB", "msg-\xC3\xA9", "msg-\xC3\xA9", "app.dbm"},
      {"messageDB", "msg-\xE9", "msg-\xC3\xA9", "app.dbm"},
  };
  for (Case& c : cases) {
    SystemDirectory system;
    const std::string root = system.dir.path() + "/";
    if (c.folder.empty()) {
      // The last accented letter takes bytes 127 and 128 of the value: a cut at 127 keeps
      // half of it.
      const std::size_t fill = root.size() < 126 ? 126 - root.size() : 0;
      // With a root of 40 bytes the fill is 86, so the two end at byte 126 and the next letter
      // straddles the cut. A root of 126 bytes or more gets no fill.
      c.folder = c.stored = std::string(fill, 'l') + "\xC3\xA9t\xC3\xA9";
    }
    SCOPED_TRACE(std::string(c.key) + "=" + c.stored);
    // The same content serves all rows: the path rows need the file to exist, while the messageDB
    // rows load it and look up its one entry.
    system.dir.write(c.folder + "/" + c.file,
                     "// ZamMessageDatabase 3\n// Language: en_US\n// Encoding: US-ASCII\n\"&Probe\" \"found\"\n");
    std::string value = root + c.stored;
    // This key names the database file itself, the others a folder.
    if (std::string(c.key) == "messageDB") value += std::string("/") + c.file;
    system.dir.write("TestSettingPath.ini", "[OrzoVistra]\n" + std::string(c.key) + "=" + value + "\n");
    // Leaves the home to the settings file, with no value from the environment to compete with it.
    unsetenv("ZAMHOME");
    MessageBoxRecorder recorder;
    ZamDisplay other("TestSettingPath", nullptr, 0, nullptr, nullptr, nullptr);
    other.setQuitOnClose(false);
    if (std::string(c.key) == "messageDB") {
      EXPECT_NE(other.getMessageDatabase()->findEntry("&Probe"), nullptr);
    } else {
      // The caller owns the returned stream, and null means that no folder in the path holds the
      // file.
      std::unique_ptr<std::istream> found(other.createStreamInPath("probe.txt"));
      EXPECT_TRUE(found != nullptr);
    }
    EXPECT_TRUE(recorder.boxes.empty());
  }
}

// A folder in the settings that the program's texts cannot spell is refused as absent, and
// the user told so by its name as the system spells it.
TEST_F(ZamDisplayOpenTest, AnUnspellableFolderInTheSettingsIsRefusedAndTheUserTold) {
  SystemDirectory system;
  const std::string value = system.dir.path() + "/\xD0\x94\xD0\xBE\xD0\xBC";
  system.dir.write("TestSettingPath.ini", "[OrzoVistra]\nZamPath=" + value + "\n");
  MessageBoxRecorder recorder;
  ZamDisplay other("TestSettingPath", nullptr, 0, nullptr, nullptr, nullptr);
  other.setQuitOnClose(false);
  // The refused setting reads as its null default, exactly as if the key were missing.
  EXPECT_EQ(other.getPathResource("ZamPath", nullptr), nullptr);
  // Folders from this key would be put in front, so finding the fixture's own home at position 0
  // shows that the refused one was not added.
  EXPECT_EQ(std::string(other.getPath()).find("/nowhere/home/data/"), 0u);
  // Still a single box, although the setting was read again by getPathResource.
  ASSERT_EQ(recorder.boxes.size(), 1u);
  EXPECT_EQ(recorder.boxes[0].text,
            "Le r\xE9glage ZamPath est refus\xE9 : le programme nomme ses fichiers par ses propres textes, qui ne "
            "peuvent pas \xE9"
            "crire " +
                plat::SystemPath::fromBytes(value).shown() + ". Le r\xE9glage est tenu pour absent.");
}

TEST_F(ZamDisplayOpenTest, SmallServices) {
  // The length counts the three characters given. The system's clipboard receives the line break
  // as \r\n, and reading it back restores the single \n.
  display->putClipboard("a\nb", 3);
  EXPECT_EQ(*backend().clipboardText().text, "a\r\nb");
  EXPECT_STREQ(display->getClipboard(), "a\nb");
  int x = 0, y = 0, width = 0, height = 0;
  display->getWorkArea(&x, &y, &width, &height);
  EXPECT_EQ(width, 1280);
  EXPECT_EQ(height, 1024);
  display->warpPointer(10, 20);
  // Starts at a nonzero value, so the 0 expected below proves that queryPointer wrote it.
  std::uint16_t modifiers = 7;
  display->queryPointer(&x, &y, &modifiers);
  EXPECT_EQ(x, 10);
  EXPECT_EQ(y, 20);
  EXPECT_EQ(modifiers, 0);
  EXPECT_FALSE(display->hasPendingEvents());
  ws().postMessage(display->getSystemWindow(), plat::kMsgUser, 0, 0);
  EXPECT_TRUE(display->hasPendingEvents());
  // Takes the one posted message off the queue, after which nothing is pending.
  EXPECT_EQ(ZamHandleNextEvent(), 1);
  EXPECT_FALSE(display->hasPendingEvents());
  ZamBell();
  EXPECT_EQ(backend().beeps(), 1);
  EXPECT_EQ(ZamGetDoubleClickTime(), 500);
}

}  // namespace

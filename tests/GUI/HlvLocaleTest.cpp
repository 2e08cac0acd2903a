// The locale hlv runs in: the user's, but numbers in the form the program's fields read,
// in every window.
#include "GUI/HlvLocale.h"

#include "GUI/DecimalCommas.h"
#include "GUI/ExampleLinks.h"
#include "GUI/KernelRun.h"
#include "GUI/MainWindow.h"
#include "GUI/ProgramLocale.h"
#include "GUI/linkeditor/LinkEditor.h"
#include "GUI/results/ChartPanel.h"
#include "model/Link.h"
#include "zamvistra/gadgets/fields/ZamSpinBox.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

TEST(HlvLocaleTest, TheUsersLocaleIsTakenButItsNumbersAreWrittenAndReadWithAPoint) {
  ScopedProgramLocale french(kFrenchLocale);
  ASSERT_TRUE(french.taken()) << kFrenchLocale << " is missing (the build generates it)";
  EXPECT_STREQ(std::setlocale(LC_CTYPE, nullptr), kFrenchLocale);
  EXPECT_STREQ(std::setlocale(LC_COLLATE, nullptr), kFrenchLocale);
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", 36.75);
  EXPECT_STREQ(text, "36.75");
  EXPECT_DOUBLE_EQ(std::strtod("36.75", nullptr), 36.75);
}

// The main window, the results window and every step of the link editor, for a link
// calculated by the kernel: one convention in each, the one its fields read.
TEST(HlvLocaleTest, EveryWindowOfAFrenchUserWritesItsNumbersWithAPoint) {
  ScopedProgramLocale french(kFrenchLocale);
  ASSERT_TRUE(french.taken()) << kFrenchLocale << " is missing (the build generates it)";
  MainWindow w;
  ASSERT_TRUE(w.panel->openLinkFile(signalNoiseExampleText()));
  pushKernelRun(w.d);
  ASSERT_TRUE(w.panel->calculate());
  EXPECT_EQ(decimal::commas(w.panel), std::vector<std::string>{});
  w.panel->onShowChart(nullptr);
  ChartPanel* results = w.panel->resultsPanel();
  ASSERT_EQ(results->getLink(), w.panel->getLink());
  EXPECT_EQ(decimal::commas(results), std::vector<std::string>{});
  // Not for want of numbers: the frequency chosen is shown in MHz with its decimal.
  const std::string frequency = dynamic_cast<ZamTextField*>(results->spinBox("FreqHour")->getObject(0))->getLabel();
  EXPECT_NE(frequency.find('.'), std::string::npos) << frequency;

  Link link = *w.panel->getLink();
  LinkEditor editor(w.d.display.get(), &link, 0, 1);
  editor.show();
  ZamView::showPendingViews();
  for (int step = 0; step < LinkEditor::kStepCount; ++step) {
    SCOPED_TRACE(step);
    ZamDispatchPending();
    EXPECT_EQ(decimal::commas(editor.stepPanel()), std::vector<std::string>{});
    editor.onNext(nullptr);
  }
}

/*
 * Holds the generated panel table to fixed values: the number of entries, the kind, size and
 * callback count of eight panels, and the order in which two of them list their callbacks.
 */
#include "GUI/generated/PanelTable.h"

#include <gtest/gtest.h>

#include <string>

TEST(PanelTableTest, NineteenBasesWithTheirKindsSizesAndCallbackCounts) {
  struct Case {
    const char* name;
    PanelKind kind;
    int width, height;
    std::size_t callbacks;
  };
  const Case cases[] = {
      {"GMainPanel", PanelKind::topLevel, 787, 531, 25}, {"GAboutDlg", PanelKind::dialog, 380, 215, 1},
      {"GProgress", PanelKind::dialog, 291, 180, 1},     {"GEditDlg", PanelKind::dialog, 526, 334, 6},
      {"GEditIR5Dlg", PanelKind::dialog, 389, 293, 7},   {"GEditFreq", PanelKind::embedded, 494, 258, 4},
      {"GAntPanel", PanelKind::embedded, 474, 356, 0},   {"GPrintMainPanel", PanelKind::topLevel, 731, 819, 0},
  };
  // The cases above are a sample, so the total is checked by itself; adding or removing a panel
  // changes it.
  EXPECT_EQ(panelTable().size(), 19u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PanelEntry* entry = findPanelEntry(c.name);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->kind, c.kind);
    EXPECT_EQ(entry->width, c.width);
    EXPECT_EQ(entry->height, c.height);
    EXPECT_EQ(entry->callbacks.size(), c.callbacks);
  }
  // An unknown name gives null, not a default entry.
  EXPECT_EQ(findPanelEntry("GNothing"), nullptr);
}

TEST(PanelTableTest, CallbacksKeepTheirRegistrationOrder) {
  const PanelEntry* main = findPanelEntry("GMainPanel");
  ASSERT_NE(main, nullptr);
  EXPECT_STREQ(main->callbacks.front(), "onSummary");
  // Index 9 is the tenth of the 25 callbacks, a fixed point between the two ends.
  EXPECT_STREQ(main->callbacks[9], "onQuit");
  EXPECT_STREQ(main->callbacks.back(), "onCalculate");
  const PanelEntry* chart = findPanelEntry("GChartPanel");
  ASSERT_NE(chart, nullptr);
  const char* order[] = {"onClose", "onChangeEvolution", "onHelp", "onSelectProba", "onPrint", "onSelectFreqHour"};
  // ASSERT, as the loop below indexes six entries.
  ASSERT_EQ(chart->callbacks.size(), 6u);
  for (std::size_t i = 0; i < 6; ++i) EXPECT_STREQ(chart->callbacks[i], order[i]);
}

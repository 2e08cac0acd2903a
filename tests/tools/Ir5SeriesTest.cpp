#include "tools/Ir5Series.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

TEST(Ir5SeriesTest, BuildsTheSampleMonthsFromThePublishedSeries) {
  std::ifstream in(HLV_SHARED_DATA_DIR "/silso/SN_ms_tot_V2.0.csv");
  SunspotSeries series;
  std::string error;
  ASSERT_TRUE(series.read(in, error)) << error;
  Ir5Series ir5;
  ASSERT_TRUE(ir5.build(series, 1964, 2040, error)) << error;
  const std::vector<Ir5Month>& months = ir5.months();
  ASSERT_EQ(months.size(), 77u * 12u);
  struct Case {
    size_t index;
    int year, month, value;
    bool predicted;
  } const cases[] = {
      {0, 1964, 1, 17, false},    // 0.6 x 28.1
      {726, 2024, 7, 93, false},  // 0.6 x 154.9, the last observed month
      {727, 2024, 8, 0, true},
      {923, 2040, 12, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    const Ir5Month& m = months[c.index];
    EXPECT_EQ(m.year, c.year);
    EXPECT_EQ(m.month, c.month);
    EXPECT_EQ(m.predicted, c.predicted);
    if (!c.predicted) {
      EXPECT_EQ(m.value, c.value);
    }
  }
  // The forecast starts near the last observed level, declines and stays in the range
  // that the kernel accepts.
  EXPECT_NEAR(months[727].value, months[726].value, 6);
  for (size_t i = 727; i < months.size(); ++i) {
    ASSERT_GE(months[i].value, 0);
    ASSERT_LE(months[i].value, 250);
  }
  EXPECT_LT(months[12 * (2030 - 1964)].value, 20);  // the next minimum around 2030
  EXPECT_NE(ir5.headerLines()[3].find("2024-07"), std::string::npos);
}

}  // namespace

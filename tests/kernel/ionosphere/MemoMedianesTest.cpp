#include "kernel/ionosphere/MemoMedianes.h"

#include <gtest/gtest.h>

namespace {

using namespace kernel;

TEST(MemoMedianesTest, APointKeepsItsValuesForItsHourOnly) {
  MemoMedianes memo;
  const PointReflexion point{0.5, 0.8, 'F', 1.1, 1.2};
  MedianesPoint* valeurs = nullptr;
  ASSERT_FALSE(memo.trouve(point, 12, valeurs));
  ASSERT_NE(valeurs, nullptr);
  valeurs->fc_mhz = 7.25;
  valeurs->m3000 = 3.1;

  MedianesPoint* encore = nullptr;
  ASSERT_TRUE(memo.trouve(point, 12, encore));
  EXPECT_EQ(encore->fc_mhz, 7.25);
  EXPECT_EQ(encore->m3000, 3.1);

  struct Case {
    const char* nom;
    PointReflexion point;
    int heure;
  };
  const Case autres[] = {
      {"another hour", point, 13},
      {"another layer", {0.5, 0.8, 'S', 1.1, 1.2}, 12},
      {"another longitude", {0.5000000001, 0.8, 'F', 1.1, 1.2}, 12},
      {"another latitude", {0.5, 0.7999999999, 'F', 1.1, 1.2}, 12},
      {"another dip", {0.5, 0.8, 'F', 1.1000000001, 1.2}, 12},
  };
  for (const Case& c : autres) {
    SCOPED_TRACE(c.nom);
    MemoMedianes seul;
    MedianesPoint* v = nullptr;
    ASSERT_FALSE(seul.trouve(point, 12, v));
    v->fc_mhz = 7.25;
    EXPECT_FALSE(seul.trouve(c.point, c.heure, v));
  }
}

TEST(MemoMedianesTest, ManyPointsAndHoursKeepTheirOwnValues) {
  MemoMedianes memo;
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 0; i < 20; ++i) {
      for (int h = 0; h < 24; ++h) {
        const PointReflexion point{0.01 * i, 0.3, 'F', 0.9, 1.0};
        MedianesPoint* v = nullptr;
        const bool trouve = memo.trouve(point, h, v);
        if (!trouve) v->fc_mhz = 100.0 * i + h;
        // Once filled, a point read again has its own value, whether still kept or filled again.
        EXPECT_EQ(v->fc_mhz, 100.0 * i + h);
      }
    }
  }
}

// The memo holds the points the link uses, each with its own hours, and never replaces one: a
// point past what it keeps is computed without it, and those kept stay.
TEST(MemoMedianesTest, PointsBeyondTheTableAreNotKeptAndTheOthersStay) {
  MemoMedianes memo;
  const int gardes = MemoMedianes::kPoints / 2;
  for (int i = 0; i < gardes + 5; ++i) {
    SCOPED_TRACE(i);
    const PointReflexion point{0.001 * i, -0.4, 'F', 0.2, 1.0};
    MedianesPoint* v = nullptr;
    EXPECT_FALSE(memo.trouve(point, 5, v));
    if (i < gardes) {
      ASSERT_NE(v, nullptr);
      v->fc_mhz = i;
    } else {
      EXPECT_EQ(v, nullptr);
    }
  }
  EXPECT_EQ(memo.pointsGardes(), gardes);
  for (int i = 0; i < gardes; ++i) {
    SCOPED_TRACE(i);
    MedianesPoint* v = nullptr;
    ASSERT_TRUE(memo.trouve({0.001 * i, -0.4, 'F', 0.2, 1.0}, 5, v));
    EXPECT_EQ(v->fc_mhz, i);
  }
  MedianesPoint* v = nullptr;
  EXPECT_FALSE(memo.trouve({0.0, -0.4, 'F', 0.2, 1.0}, 24, v));  // no such hour
  EXPECT_EQ(v, nullptr);
}

}  // namespace

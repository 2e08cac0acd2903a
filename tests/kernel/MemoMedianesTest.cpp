/*
 * Checks a memo that maps a reflection point and hour to a slot of medians. A first look-up
 * returns false and a slot for the caller to fill; a later one with the same key returns true and
 * the stored values.
 */
#include "kernel/MemoMedianes.h"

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
    // With a fresh memo per case, a miss comes from the changed field and not from entries left by
    // earlier cases.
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
        // A hit on another key's slot would fail the check below: i = 3, h = 5 stores 305, a
        // number no other pair gives.
        if (!trouve) v->fc_mhz = 100.0 * i + h;
        // Once filled, a point read again has its own value, whether still kept or filled again.
        EXPECT_EQ(v->fc_mhz, 100.0 * i + h);
      }
    }
  }
}

}  // namespace

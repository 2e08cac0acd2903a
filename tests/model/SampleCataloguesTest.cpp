// The sample antenna catalogues generated at build time: readable through the
// catalogue code, and inside every limit the kernel checks in an antenna block.

#include "model/AntDB.h"
#include "model/MeasuredAntenna.h"
#include "model/NumberText.h"
#include "model/UitrAntenna.h"
#include "platform/SystemPath.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

std::unique_ptr<AntDB> openSample(const std::string& base) {
  // The build's folder is named by the system's bytes, whatever characters it holds.
  const std::string path = std::string(HLV_BUILD_DIR) + "/data/" + base;
  return std::make_unique<AntDB>(plat::SystemPath::fromBytes(path + ".idx"),
                                 plat::SystemPath::fromBytes(path + ".dat"));
}

// Every antenna the catalogue files, read back in index order; a read that fails fails
// the test and leaves that antenna out.
std::vector<std::unique_ptr<Antenna>> readEveryAntenna(AntDB& db) {
  std::vector<std::unique_ptr<Antenna>> antennas;
  for (const AntennaEntry* e = db.first(); e != nullptr; e = db.next() ? db.current() : nullptr) {
    int code = -1;
    std::unique_ptr<Antenna> antenna = db.getAntenna(e->type(), e->name(), code);
    EXPECT_EQ(code, 0) << e->name().str();
    if (antenna != nullptr) {
      antennas.push_back(std::move(antenna));
    }
  }
  return antennas;
}

// The value as the kernel reads it back from a block written with one decimal.
float asKernelReads(float value, int width) {
  return static_cast<float>(parseDecimal(formatDouble(value, 1, width).c_str()));
}

TEST(SampleCataloguesTest, ItuAntennasAreTheMonopoleTheKernelAccepts) {
  auto db = openSample("antUITR");
  ASSERT_EQ(db->loadCode(), 0);
  ASSERT_GE(db->count(), 3);
  int checked = 0;
  for (const auto& antenna : readEveryAntenna(*db)) {
    SCOPED_TRACE(antenna->name().str());
    const auto& uitr = dynamic_cast<const UitrAntenna&>(*antenna);
    EXPECT_EQ(uitr.category(), 1);
    EXPECT_STREQ(uitr.type().c_str(), "Unipolaire_verticale_sans_plan_de_sol_artificiel");
    ASSERT_EQ(uitr.paramCount(), 2);
    EXPECT_GE(uitr.param(0).value, 1.0f);
    EXPECT_LE(uitr.param(0).value, 30.0f);
    EXPECT_GE(uitr.param(1).value, -10.0f);
    EXPECT_LE(uitr.param(1).value, 10.0f);
    EXPECT_EQ(uitr.param(0).decimals, 1);  // F4.1
    EXPECT_EQ(uitr.param(1).decimals, 0);  // I3
    EXPECT_NE(uitr.describe().str().find(" m, gain additionnel "), std::string::npos);
    ++checked;
  }
  EXPECT_EQ(checked, db->count());
}

void expectInsideKernelLimits(const MeasuredAntenna& a) {
  EXPECT_GE(a.fMin(), 2.0f);
  EXPECT_LE(a.fMin(), 39.9f);
  EXPECT_GE(a.fMax(), 2.1f);
  EXPECT_LE(a.fMax(), 40.0f);
  EXPECT_GE(a.fStep(), 0.1f);
  EXPECT_LE(a.fStep(), 38.0f);
  EXPECT_GE(a.azimMin(), -180.0f);
  EXPECT_LE(a.azimMax(), 360.0f);
  EXPECT_GE(a.azimMax(), 0.0f);
  EXPECT_TRUE(a.azimStep() > 0.0f || (a.azimMin() == 0.0f && a.azimMax() == 0.0f));
  EXPECT_LE(a.elevMin(), 89.9f);
  EXPECT_GE(a.elevMax(), 0.1f);
  EXPECT_LE(a.elevMax(), 90.0f);
  EXPECT_GE(a.elevStep(), 0.1f);
  EXPECT_LE(a.nFreq(), 30);
  EXPECT_LE(a.nAzim(), 19);
  EXPECT_LE(a.nElev(), 19);
  // The kernel checks each gain line's frequency and azimuth exactly against the grid it
  // computes from the bounds it read: steps must survive the text exactly.
  for (int i = 0; i < a.nFreq(); ++i) {
    EXPECT_EQ(asKernelReads(a.fMin(), 4) + i * asKernelReads(a.fStep(), 4), asKernelReads(a.fMin() + i * a.fStep(), 4));
  }
  for (int j = 0; j < a.nAzim(); ++j) {
    EXPECT_EQ(asKernelReads(a.azimMin(), 6) + j * asKernelReads(a.azimStep(), 5),
              asKernelReads(a.azimMin() + j * a.azimStep(), 6));
  }
  for (int i = 0; i < a.nFreq(); ++i) {
    for (int j = 0; j < a.nAzim(); ++j) {
      for (int k = 0; k < a.nElev(); ++k) {
        EXPECT_GE(a.gain(i, j, k), -30.0f);
        EXPECT_LT(a.gain(i, j, k), 99.9f);
      }
    }
  }
}

TEST(SampleCataloguesTest, MeasuredDiagramsStayInsideKernelLimits) {
  auto db = openSample("antMesur");
  ASSERT_EQ(db->loadCode(), 0);
  ASSERT_EQ(db->count(), 2);
  int omni = 0;
  for (const auto& antenna : readEveryAntenna(*db)) {
    SCOPED_TRACE(antenna->name().str());
    const auto& measured = dynamic_cast<const MeasuredAntenna&>(*antenna);
    EXPECT_EQ(measured.category(), 2);
    expectInsideKernelLimits(measured);
    omni += measured.omni();
  }
  EXPECT_EQ(omni, 1);
}

TEST(SampleCataloguesTest, DiagramsFollowTheirFormulas) {
  auto db = openSample("antMesur");
  int code = -1;
  auto whip = db->getAntenna("Fouet", "Fouet omnidirectionnel", code);
  ASSERT_EQ(code, 0);
  const auto& omni = dynamic_cast<const MeasuredAntenna&>(*whip);
  EXPECT_FLOAT_EQ(omni.gain(0, 0, 0), 4.8f);                  // short monopole over ground: 4.77 dBi
  EXPECT_LT(omni.gain(0, 0, 8), omni.gain(0, 0, 0) - 10.0f);  // little gain near zenith
  auto array = db->getAntenna("Reseau", "Cardioide deux fouets", code);
  ASSERT_EQ(code, 0);
  const auto& cardioid = dynamic_cast<const MeasuredAntenna&>(*array);
  // At 8 MHz (index 1): azimuth 0 (index 9) is the beam, +-180 (indexes 0, 18) the back.
  EXPECT_FLOAT_EQ(cardioid.gain(1, 9, 0), 7.8f);
  EXPECT_LT(cardioid.gain(1, 0, 0), cardioid.gain(1, 9, 0) - 10.0f);
  EXPECT_EQ(cardioid.gain(1, 0, 0), cardioid.gain(1, 18, 0));
  EXPECT_EQ(cardioid.gain(1, 5, 2), cardioid.gain(1, 13, 2));  // symmetric about the beam
}

TEST(SampleCataloguesTest, CustomCatalogueStartsEmpty) {
  auto db = openSample("antPERSO");
  EXPECT_EQ(db->loadCode(), 0);
  EXPECT_EQ(db->count(), 0);
  EXPECT_EQ(db->first(), nullptr);
}

}  // namespace

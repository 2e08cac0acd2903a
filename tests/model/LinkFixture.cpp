/*
 * Builds the shared test data: a fully set Link, result tables whose cells follow formulas, and
 * the catalogues that the link's names refer to. CatalogueScope fills the global station, IR5,
 * ground type and antenna catalogues from memory and from files in its temporary directory, and
 * empties them when it ends. The names, coordinates and ground constants in makeFilledLink must
 * match those in the CatalogueScope constructor, or Link::validate reports them as missing.
 */
#include "model/LinkFixture.h"

#include "model/AntDB.h"
#include "model/AntennaCatalogues.h"
#include "model/AntennaFixture.h"
#include "model/BinaryIO.h"
#include "model/Catalogues.h"

#include <cstdio>
#include <memory>
#include <sstream>

Link makeFilledLink() {
  Link link;
  link.setName("Paris - Dakar");
  link.setMethod(kMethodSnr);
  link.setMaxLoss(120);
  link.setRequiredSnr(-5);
  link.setBandwidth(2700);
  link.setReliability(1);
  link.setMonth(6);
  link.setYear(2024);
  link.setHour(5);
  // With no IR5 of its own the link depends on the table's entry for June 2024.
  link.setIr5(kNoLinkIr5);
  LinkStation& tx = link.transmitter();
  tx.setStation(StationListNode("Paris", "France", 48.857, 2.352, 0));
  tx.setMinElevation(3.5f);
  // With a constant gain validate would not look the antenna up at all.
  tx.setConstantGain(0);
  tx.setAntenna(Antenna(kAntennaUitr, "Unipolaire_verticale_sans_plan_de_sol_artificiel", "Monopole 10 m", 1));
  tx.setOrientation(kAngleFromNorth);
  tx.setAlpha(45.5f);
  tx.setGroundTypeName("Sol moyen");
  tx.setPermittivity(13);
  tx.setConductivity(0.005f);
  tx.setPower(100.0f);
  LinkStation& rx = link.receiver();
  rx.setStation(StationListNode("Dakar", "S\xE9n\xE9gal", 14.693, -17.447, 0));
  rx.setMinElevation(1.0f);
  rx.setConstantGain(0);
  rx.setAntenna(Antenna(kAntennaMeasured, "Dipole", "Dipole directif", 0));
  rx.setOrientation(kAlongLink);
  rx.setGroundTypeName("Eau de mer");
  rx.setPermittivity(70);
  rx.setConductivity(5.0f);
  rx.setNoiseCategory(kNoiseQuietRural);
  link.setGroundWave(1);
  link.setGroundTypeName("Sol moyen");
  link.setGroundPermittivity(13);
  link.setGroundConductivity(0.005f);
  link.setFrequencyCount(3);
  link.setFrequency(0, 5.0f);
  link.setFrequency(1, 10.0f);
  link.setFrequency(2, 15.5f);
  return link;
}

void fillResults(LinkResults& r) {
  for (int p = 0; p < kProbabilityCount; ++p) {
    for (int h = 0; h < kHourCount; ++h) {
      for (int m = 0; m < kMinuteSteps; ++m) {
        // The sum numbers the cells without overlap, as h * 15 + m is at most 359. For p = 1, h =
        // 2 and m = 3 it is 1033, which gives a LUF of 12.33.
        r.luf[p][h][m] = 2.0f + 0.01f * static_cast<float>(p * 1000 + h * 15 + m);
        r.muf[p][h][m] = 20.0f + 0.01f * static_cast<float>(p * 1000 + h * 15 + m);
      }
      // The LUF path fills all 7 characters, such as L0_05__, while the MUF path is as short as
      // M5, so text of both lengths gets stored.
      std::snprintf(r.lufPath[p][h], kPathTextSize, "L%d_%02d__", p, h);
      std::snprintf(r.mufPath[p][h], kPathTextSize, "M%d", p + h);
      r.lufElevation[p][h] = static_cast<float>(p + h) / 3.0f;
      r.mufElevation[p][h] = static_cast<float>(p * h) / 7.0f;
      for (int f = 0; f < kFrequencySlots; ++f) {
        r.elevation[p][h][f] = static_cast<float>(f) / 9.0f;
        r.groupDelay[p][h][f] = static_cast<float>(p + h + f) / 11.0f;
        r.snr[p][h][f] = static_cast<int16_t>(f - p - h);
        r.loss[p][h][f] = static_cast<int16_t>(100 + f + p);
        std::snprintf(r.path[p][h][f], kPathTextSize, "%dF%d", f % 4, p);
      }
    }
  }
  for (int h = 0; h < kHourCount; ++h) {
    for (int f = 0; f < kFrequencySlots; ++f) {
      // The remainder keeps the value within 0 to 100: h = 2 and f = 23 give 101, which becomes 0.
      r.reliability[h][f] = static_cast<int16_t>((h * 39 + f) % 101);
    }
  }
}

namespace {

void writeEmptyCatalogue(const std::string& directory, const char* name) {
  std::ostringstream empty;
  writeInt32(empty, 0);
  writeInt32(empty, 0);
  TempDir::write(directory + "/" + name + ".idx", empty.str());
  TempDir::write(directory + "/" + name + ".dat", "");
}

void clearCatalogues(const std::string& directory) {
  currentStationList().clear();
  currentIR5Database().clear();
  // The ground types are emptied by loading an empty file, so the directory must still exist at
  // this point.
  TempDir::write(directory + "/empty", "");
  groundTypeTable().load(plat::SystemPath::fromText(directory + "/empty"));
  closeAntennaCatalogues();
}

}  // namespace

CatalogueScope::CatalogueScope() {
  const std::string& dir = dir_.path();
  currentStationList().clear();
  currentStationList().add(std::make_unique<StationListNode>("Paris", "France", 48.857, 2.352, 0));
  currentStationList().add(std::make_unique<StationListNode>("Dakar", "S\xE9n\xE9gal", 14.693, -17.447, 0));
  currentIR5Database().clear();
  currentIR5Database().add(2024, 6, 131, 0);
  TempDir::write(dir + "/sol", "0.00500 13 Sol moyen\n5.00000 70 Eau de mer\n");
  groundTypeTable().load(plat::SystemPath::fromText(dir + "/sol"));
  for (const char* name : {"antUITR", "antMesur", "antPERSO"}) {
    writeEmptyCatalogue(dir, name);
  }
  {
    // The block destroys both databases before openAntennaCatalogues opens the same files.
    AntDB uitr(plat::SystemPath::fromText((dir + "/antUITR.idx").c_str()),
               plat::SystemPath::fromText((dir + "/antUITR.dat").c_str()));
    UitrAntenna monopole = makeMonopole("Monopole 10 m", 10.0f, 0.0f);
    uitr.addAntenna(monopole);
    AntDB measured(plat::SystemPath::fromText((dir + "/antMesur.idx").c_str()),
                   plat::SystemPath::fromText((dir + "/antMesur.dat").c_str()));
    MeasuredAntenna dipole = makeDirectional("Dipole directif");
    measured.addAntenna(dipole);
  }
  openAntennaCatalogues(plat::SystemPath::fromText(dir));
}

// The body runs before the member dir_ is destroyed, so the empty file can still be written.
CatalogueScope::~CatalogueScope() { clearCatalogues(dir_.path()); }

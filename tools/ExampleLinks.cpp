/*
 * Fills two links with ready-made example data, one for loss and one for signal to noise. Each
 * starts from the defaults, receives its plain settings, and then has its stations, and for the
 * second link its grounds and antennas, looked up by name in the catalogues. The lookups are
 * chained with &&, so the first missing entry ends the work and error names it. A link whose
 * lookup failed stays partly filled, so callers should use the links only after a true result.
 */
#include "tools/ExampleLinks.h"

#include "model/AntennaCatalogues.h"
#include "model/Catalogues.h"
#include "model/Link.h"

const char* const kLossExampleName = "exemple-affaiblissement.lsn";
const char* const kSignalToNoiseExampleName = "exemple-signal-bruit.lsn";

namespace {

bool setStation(LinkStation& end, const char* name, const char* country, std::string& error) {
  const StationListNode probe(name, country, 0.0, 0.0, 0);
  // The list is searched by sort key, so a temporary node with the name and country is built just
  // to derive one.
  const StationListNode* station = currentStationList().find(makeSortKey(probe, " "));
  if (station == nullptr) {
    error = std::string("station \"") + name + "\" missing from the station catalogue";
    return false;
  }
  end.setStation(*station);
  return true;
}

bool setGround(LinkStation& end, const char* name, std::string& error) {
  const GroundType* ground = groundTypeTable().find(name);
  if (ground == nullptr) {
    error = std::string("ground type \"") + name + "\" missing from the ground types";
    return false;
  }
  // All three values are taken from the same table entry, so the name on the link agrees with its
  // conductivity and permittivity.
  end.setGroundTypeName(ground->name());
  end.setConductivity(ground->conductivity());
  end.setPermittivity(ground->permittivity());
  return true;
}

bool setAntenna(LinkStation& end, const char* catalogueName, const char* type, const char* name, std::string& error) {
  const AntDB* catalogue = antennaCatalogue(catalogueName);
  // A missing catalogue and a missing entry both end as a null entry and give the same message.
  const AntennaEntry* entry = catalogue != nullptr ? catalogue->findEntry(type, name) : nullptr;
  if (entry == nullptr) {
    error = std::string("antenna \"") + name + "\" missing from " + catalogueName;
    return false;
  }
  Antenna reference(entry->category(), entry->type(), entry->name(), entry->omni());
  reference.setId(entry->id());
  end.setConstantGain(0);
  end.setAntenna(reference);
  return true;
}

bool makeLossLink(Link& link, std::string& error) {
  link.setDefaults();
  link.setName("Exemple Paris-Washington (affaiblissement)");
  link.setYear(2025);
  link.setMonth(3);
  return setStation(link.transmitter(), "Paris", "France", error) &&
         setStation(link.receiver(), "Washington", "Etats-Unis", error);
}

bool makeSignalToNoiseLink(Link& link, std::string& error) {
  static const float kFrequencies_mhz[] = {5.9f, 7.2f, 9.5f, 11.7f, 13.7f, 15.4f, 17.7f, 21.6f};
  link.setDefaults();
  link.setName("Exemple Issoudun-Libreville (signal/bruit)");
  link.setMethod(kMethodSnr);
  link.setReliability(1);
  link.setRequiredSnr(20);
  link.setBandwidth(5000);
  link.setYear(2025);
  link.setMonth(12);
  // The count comes from the table and then bounds the loop, so the two stay in step when
  // frequencies are added or removed.
  link.setFrequencyCount(static_cast<int32_t>(std::size(kFrequencies_mhz)));
  for (int i = 0; i < link.frequencyCount(); ++i) {
    link.setFrequency(i, kFrequencies_mhz[i]);
  }
  LinkStation& tx = link.transmitter();
  LinkStation& rx = link.receiver();
  tx.setPower(250.0f);
  tx.setMinElevation(3.0f);
  tx.setOrientation(kAlongLink);
  rx.setOrientation(kAngleFromLink);
  rx.setAlpha(180.0f);  // the array's beam turned back towards the transmitter
  rx.setNoiseCategory(kNoiseRural);
  // These names are lookup keys: renaming an entry in a catalogue makes the example fail until the
  // text here follows.
  return setStation(tx, "Issoudun", "France", error) && setStation(rx, "Libreville", "Gabon", error) &&
         setGround(tx, "Sol moyen", error) && setGround(rx, "Sol humide", error) &&
         setAntenna(tx, "antUITR", "Unipolaire_verticale_sans_plan_de_sol_artificiel", "Monopole 10 m", error) &&
         setAntenna(rx, "antMesur", "Reseau", "Cardioide deux fouets", error);
}

}  // namespace

// When the first link fails, the second is not touched.
bool makeExampleLinks(Link& loss, Link& signalToNoise, std::string& error) {
  return makeLossLink(loss, error) && makeSignalToNoiseLink(signalToNoise, error);
}

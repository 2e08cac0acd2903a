/*
 * Fills the transmitter's or the receiver's antenna description for one link, or keeps the one
 * already there when the same file would give the same result. The link's direction is first put
 * relative to the antenna; that angle and the number of directions are part of the key compared
 * with the memory. A constant gain is copied from the link's parameters, while the other kinds go
 * through readAnt, on the input text or on the station's own file. Only a completed file read
 * makes the memory valid.
 */
#include "kernel/text/lectureAntenne.h"

#include "kernel/run/KernelState.h"
#include "kernel/run/TraceOutput.h"
#include "kernel/run/erreur.h"
#include "kernel/text/InputText.h"
#include "kernel/text/readAnt.h"
#include "platform/InputFile.h"

namespace kernel {

namespace {

// Angle from the antenna's reference direction to the link at the station, in -pi..pi.
double orientationRelative(const stationLiaison& station, double azimuth_rad) {
  // Stays 0 for "0L", the orientation that no branch below names.
  double angle = 0.0;
  if (station.orientation == "0N")
    angle = azimuth_rad;
  else if (station.orientation == "AN")
    angle = azimuth_rad - station.alpha_rad;
  else if (station.orientation == "AL")
    angle = -station.alpha_rad;
  // One turn at most is added or removed, which is enough for an angle within -3 pi..3 pi. With
  // "AL" and alpha at 350 degrees, -350 becomes 10.
  if (angle < -kPi)
    angle += 2.0 * kPi;
  else if (angle > kPi)
    angle -= 2.0 * kPi;
  return angle;
}

// The angles are compared exactly: a difference, however small, costs only another read. Nothing
// in the key tells the transmitter from the receiver, so each needs a memory of its own.
bool sameAntenna(const AntennaMemory& memory, const stationLiaison& station, double angle_rad, int directions) {
  return memory.valid && memory.fichier == station.fichierAntenne && memory.type == station.typeAntenne &&
         memory.orientation == station.orientation && memory.alpha_deg == station.alpha_deg &&
         memory.orientationRelative_rad == angle_rad && memory.directions == directions;
}

}  // namespace

void lectureAntenne(KernelState& etat, bool emission, InputText& input, AntennaMemory& memory) {
  const parametresLiaison& l = etat.liaison;
  const stationLiaison& station = emission ? l.emetteur : l.recepteur;
  descriptionAntenne& antenne = emission ? etat.antenneEmission : etat.antenneReception;
  const double angle = orientationRelative(station, emission ? l.azimutEmetteur_rad : l.azimutRecepteur_rad);
  double directions_deg[2];
  const int directions = directionsLiaison(angle, l.distance_km, directions_deg);

  // A file read for the previous link is not read again while it describes the same
  // directions of the same antenna.
  if (!station.blocDansEntree() && sameAntenna(memory, station, angle, directions)) return;

  etat.trace->Trace(emission ? "lecture antenne emission" : "lecture antenne reception");
  // Forgotten before antenne is changed: after a constant gain, a block in the input or a read
  // that fails, the memory stays invalid and the next link reads its file again.
  memory = AntennaMemory{};
  antenne.efface();
  antenne.mesuree = station.typeAntenne == 'M';
  if (station.typeAntenne == 'C') {
    antenne.type = kAntenneGainConstant;
    antenne.gainConstant_db = station.gainConstant_db;
    return;
  }
  antenne.type = station.typeAntenne == 'U' ? kAntenneUIT : kAntenneDiagramme;
  antenne.orientationRelative_rad = angle;

  AntennaBlock block;
  block.numeroSession = l.numeroSession;
  block.emission = emission;
  block.orientationRelative_rad = angle;
  block.mesuree = antenne.mesuree;
  block.distance_km = l.distance_km;
  const int base = block.base();
  // A block in the input is read even when the antenna has not changed, since reading its lines is
  // what moves the input past them.
  if (station.blocDansEntree()) {
    block.nomFichier = input.name();
    readAnt(input, block, antenne);
    return;
  }
  block.nomFichier = station.fichierAntenne;
  plat::InputFile file;
  if (!openInputFile(file, station.fichierAntenne))
    erreur("Zolmar", base, "erreur ouverture :" + station.fichierAntenne);
  InputText text(file, station.fichierAntenne);
  readAnt(text, block, antenne);
  file.close();
  if (file.fail()) erreur("Zolmar", base + 3, "erreur fermeture :" + station.fichierAntenne);

  memory.valid = true;
  memory.fichier = station.fichierAntenne;
  memory.type = station.typeAntenne;
  memory.orientation = station.orientation;
  memory.alpha_deg = station.alpha_deg;
  memory.orientationRelative_rad = angle;
  memory.directions = directions;
}

}  // namespace kernel

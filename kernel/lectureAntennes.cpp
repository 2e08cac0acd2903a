/*
 * Sets up the transmitting or receiving antenna's description from the type letter and constant
 * gain of its station.
 */
#include "kernel/lectureAntennes.h"

#include "kernel/KernelState.h"
#include "kernel/TraceOutput.h"

namespace kernel {

void lectureAntenne(KernelState& etat, bool emission, InputText&, AntennaMemory&) {
    const stationLiaison& station = emission ? etat.liaison.emetteur : etat.liaison.recepteur;
    descriptionAntenne& antenne = emission ? etat.antenneEmission : etat.antenneReception;
    etat.trace->Trace(emission ? "lecture antenne emission" : "lecture antenne reception");
    // Reset before anything is set, so that no field keeps a value from an earlier call.
    antenne = descriptionAntenne{};
    antenne.mesuree = station.typeAntenne == 'M';
    if (station.typeAntenne == 'C') {
        antenne.type = kAntenneGainConstant;
        antenne.gainConstant_db = station.gainConstant_db;
        return;
    }
    // Type 'M' also ends here as kAntenneDiagramme; just the mesuree flag tells it apart.
    antenne.type = station.typeAntenne == 'U' ? kAntenneUIT : kAntenneDiagramme;
}

}  // namespace kernel

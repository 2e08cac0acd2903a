#include "kernel/PerteMode.h"

#include "kernel/ReflexionSol.h"

#include <algorithm>
#include <cmath>

namespace kernel {

double pertesReflexionSol(const GeometrieMode& geometrie, double f_mhz)
{
    double loss_db = 0.0;
    for (int i = 0; i + 1 < geometrie.nSol; ++i)
        loss_db += reflexionSol(geometrie.elevation_rad, geometrie.sol[i].classe, f_mhz);
    return loss_db;
}

double perteMode(double absorption, double termeA, double pertesSol_db)
{
    return 20.0 * absorption + 20.0 * termeA + pertesSol_db + kPerteNonIncluse_db;
}

double gainPlancher(double gain_db) { return std::max(gain_db, -30.0); }

double champMode(double puissance_kw, double gainEmission_db, double gainReception_db, double perte_db)
{
    return 10.0 * std::log10(puissance_kw) + 104.8 + gainPlancher(gainEmission_db) - perte_db +
           gainPlancher(gainReception_db);
}

}  // namespace kernel

#pragma once
// Loaders of the coefficient tables from the data directory (layouts in DataFileLayout.h).
// Each builds the file's path, opens the file, checks the tag "w32 ", reads its data and
// closes it; a failure raises the loader's code through erreur. Nothing is read outside the
// record asked for, so a corrupt or short file gives a read error, never a partial table; a
// value that is no number or lies outside what its table can mean gives the loader's code
// ending in 5 ("valeur hors limites").

#include "kernel/data/DataFileLayout.h"
#include "kernel/data/cartesUsk.h"
#include "kernel/data/grilleGeomCor.h"
#include "kernel/data/grilleTerre.h"
#include "kernel/data/tableRS.h"

#include <string>

namespace kernel {

void loadcGeomCor(const std::string& repertoireDonnees, grilleGeomCor& grid);  // 3100..3109
void loadTerre(const std::string& repertoireDonnees, grilleTerre& terre);      // 3900..3905, 3009
void loadRS(const std::string& repertoireDonnees, int mois, tableRS& table);   // 3500..3509

// foF2, M(3000), hpF and the three sporadic-E deciles ("i" files below IR5 95, else "s").
// A failing map gives its status code with routine "loadUsk".
void loadUsk(const std::string& repertoireDonnees, int mois, int ir5, cartesUsk& maps);

// Map readers: return 0, or base + 0 open, + 1 read, + 3 close, + 5 bad value, + 9 wrong tag, with base 2000
// (getUskFoF2), 2200 (getUskHpF), 2300 (getUskES). getUskES raises a wrong tag itself (2309).
int getUskFoF2(carteUsk& map, const UskDimensions& dims, const std::string& path, int mois, int ir5);
int getUskHpF(carteUsk& map, const UskDimensions& dims, const std::string& path, int mois, int ir5);
int getUskES(carteUsk& map, const UskDimensions& dims, const std::string& path, int mois);

}  // namespace kernel

#pragma once
// The catalogues of the whole run: the station list, the IR5 table and the ground types,
// made empty on first use, filled from the data directory at start-up, and destroyed at
// exit. The windows show their own messages around the loading; the loading itself needs
// no window.

#include "model/GroundTypeList.h"
#include "model/IR5Table.h"
#include "model/StationList.h"
#include "platform/SystemPath.h"

#include <string>
#include <vector>

StationList& currentStationList();
IR5Table& currentIR5Database();
GroundTypeList& groundTypeTable();

// The IR5 table of the run: load and save, with the codes of IR5Table.
int loadIR5Table(const plat::SystemPath& path, int& count);
int saveIR5Table(const plat::SystemPath& path = plat::SystemPath());

// The names of the catalogue files in the data directory.
extern const char* const kStationFileName;     // "station"
extern const char* const kIR5FileName;         // "ir5"
extern const char* const kGroundTypeFileName;  // "sol"

struct CatalogueLoading {
  // Full paths of the files that could not be opened for reading, in loading order, as
  // shown to the user (SystemPath::shown).
  std::vector<std::string> missingFiles;
  int stationCode = 0;         // StationList::load
  int ir5Code = 0;             // IR5Table::load
  int groundTypesDropped = 0;  // GroundTypeList::load: lines dropped, -1 without a file
};

// Tests each file of the data directory and loads it into its catalogue, in the order
// stations, IR5, ground types; a missing file is noted and its load still attempted,
// so that the caller can name every missing file before it stops the program.
CatalogueLoading loadCatalogues(const plat::SystemPath& dataDirectory);

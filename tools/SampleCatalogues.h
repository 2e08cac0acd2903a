#pragma once
// The catalogues a new installation starts with, made at build time from the readable
// sources in tools/catalogues/ and the sunspot record: the binary "station" file, the
// "sol" text in its fixed columns and the "ir5" text.

#include "model/IR5Table.h"
#include "model/StationList.h"
#include "tools/CatalogueSource.h"
#include "tools/Ir5Series.h"

#include <string>

// Fields: name;country;latitude;longitude (decimal degrees). False with a message naming
// the line on a bad number, a position off the Earth or a station given twice.
bool makeStationList(const CatalogueSource& source, StationList& stations, std::string& error);

// Fields: conductivity;permittivity;name. The "sol" text, one line per ground type with
// CR LF line ends. False with a message naming the line when the program would not read
// the line back as given (bad number, a constant out of range, a name too long).
bool makeGroundTypeText(const CatalogueSource& source, std::string& text, std::string& error);

// The months of the series with their header, into an empty table.
void fillIr5Table(const Ir5Series& series, IR5Table& table);

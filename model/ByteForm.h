#pragma once
// The byte form of the catalogue and link files. These files were written through text
// streams of the platform they come from, which store every 0x0A byte of the data as the
// pair 0x0D 0x0A. Files stay exchangeable only if we keep that form, so the data is
// encoded on writing and decoded on reading here, in one place. A 0x1A byte is data: the
// original stream took it for the end of the file and silently lost the rest.

#include "platform/SafeSave.h"

#include <string>

// 0x0A -> 0x0D 0x0A; every other byte unchanged.
std::string encodeByteForm(const std::string& data);

// 0x0D 0x0A -> 0x0A; a 0x0D not followed by 0x0A stays as it is.
std::string decodeByteForm(const std::string& bytes);

// Reads the whole file at path and decodes it into data. False when the file cannot be
// opened or read (errno tells why); data is then unchanged.
bool readByteFormFile(const plat::SystemPath& path, std::string& data);

// Encodes data and saves it over path through plat::saveFileSafely; same results.
plat::SaveResult saveByteFormFile(const plat::SystemPath& path, const std::string& data);

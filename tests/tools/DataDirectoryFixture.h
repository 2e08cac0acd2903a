#pragma once
// Test-side reading and evaluation of the kernel's data directory made by the build
// (<build>/kernel/data): the files are decoded through the kernel's layout module and the
// maps evaluated the way the kernel's models use them.

#include "kernel/NoiseFileLayout.h"
#include "kernel/cartesUsk.h"
#include "kernel/grilleGeomCor.h"
#include "kernel/grilleTerre.h"
#include "kernel/tableRS.h"

#include <string>

namespace kerneldata {
namespace testing {

// <build>/kernel/data
std::string builtDataDirectory();

// Whole file as bytes; fails the test (and returns "") when it cannot be read.
std::string readBytes(const std::string& path);

// Map of one ".tsi" file of the data directory for a month and IR5.
kernel::carteUsk loadMap(const std::string& directory, const std::string& fileName, int month, int ir5);

// Map value at modified dip mu, latitude and east longitude (radians) and universal hour.
double mapValue(const kernel::carteUsk& map, double modifiedDip_rad, double latitude_rad, double longitude_rad,
                double hour);

// Modified dip atan(I / sqrt(cos lat)) at a ground point, from the kernel's field model.
double modifiedDip_rad(double latitude_rad, double longitude_rad);

kernel::carteBruit1MHz loadNoiseMap(const std::string& directory, int month);
// Atmospheric noise at 1 MHz (dB above kT0b) of time block b (1..6) at latitude and east
// longitude in 0..2 pi (radians).
double noiseAt1Mhz(const kernel::carteBruit1MHz& map, int block, double latitude_rad, double longitude_rad);

kernel::grilleTerre loadTerre(const std::string& directory);
// Ground class 1..5 at latitude and longitude (radians), as the kernel classes a ground point.
int groundClass(const kernel::grilleTerre& terre, double latitude_rad, double longitude_rad);

kernel::tableRS loadRs(const std::string& directory, int month);
kernel::grilleGeomCor loadGeomCor(const std::string& directory);

}  // namespace testing
}  // namespace kerneldata

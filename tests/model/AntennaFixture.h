#pragma once
// Small antennas shared by the antenna and catalogue tests, and a stream that fails with
// an input/output error.

#include "model/MeasuredAntenna.h"
#include "model/UitrAntenna.h"

#include <streambuf>

// The vertical monopole the kernel accepts, with height and additional gain.
UitrAntenna makeMonopole(const char* name, float height, float gain_db);

// 2..6 MHz by 4, azimuth -10..10 by 10, elevation 0..20 by 10; gain = i + j/10 - k.
MeasuredAntenna makeDirectional(const char* name);

// Every read fails with an input/output error (the stream goes bad).
class BrokenBuffer : public std::streambuf {
 protected:
  int_type underflow() override;
};

// The pixel values of the plain colours that drawing tests paint with and look for.
#pragma once

#include "platform/DrawingTypes.h"

inline constexpr plat::ColorRef kWhite = plat::rgb(255, 255, 255);
inline constexpr plat::ColorRef kRed = plat::rgb(255, 0, 0);
inline constexpr plat::ColorRef kGreen = plat::rgb(0, 255, 0);
inline constexpr plat::ColorRef kBlue = plat::rgb(0, 0, 255);
inline constexpr plat::ColorRef kBlack = plat::rgb(0, 0, 0);

// A graphic callback that counts its calls in the int its data points at.
#pragma once

#include "zamvistra/display/support/ZamList.h"

class ZamGraphic;

inline void countCallInData(ZamGraphic*, ZamWord counter) { ++*reinterpret_cast<int*>(counter); }

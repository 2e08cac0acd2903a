#pragma once

#include "platform/AddressSanitizer.h"

// ZAM_ADDRESS_SANITIZER is 1 in AddressSanitizer builds.
#define ZAM_ADDRESS_SANITIZER HLV_ADDRESS_SANITIZER

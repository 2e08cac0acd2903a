#pragma once

// HLV_ADDRESS_SANITIZER is 1 in AddressSanitizer builds: GCC says so with a macro, clang with
// a feature test.
#if defined(__SANITIZE_ADDRESS__)
#define HLV_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HLV_ADDRESS_SANITIZER 1
#endif
#endif
#ifndef HLV_ADDRESS_SANITIZER
#define HLV_ADDRESS_SANITIZER 0
#endif

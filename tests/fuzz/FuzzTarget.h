#pragma once
// One fuzz harness per reader. HLV_FUZZ_TARGET(name) opens the body of the harness's entry
// function (data, size -> 0). Built for libFuzzer (HLV_LIBFUZZER) it becomes the program's
// LLVMFuzzerTestOneInput; otherwise it is filed under its name for the replay tests, which
// call the same function on every saved input.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace fuzz {

using Entry = int (*)(const std::uint8_t* data, std::size_t size);

struct Target {
  std::string name;
  Entry entry;
};

// Every harness linked into this program, in no particular order.
std::vector<Target>& targets();

// What a harness needs before it can run (an X server, say): why it cannot, or none.
using Precondition = const char* (*)();
struct Requirement {
  std::string name;
  Precondition unmet;
};
std::vector<Requirement>& requirements();

struct Registration {
  Registration(const char* name, Entry entry) { targets().push_back({name, entry}); }
};

struct RequirementRegistration {
  RequirementRegistration(const char* name, Precondition unmet) { requirements().push_back({name, unmet}); }
};

}  // namespace fuzz

#ifdef HLV_LIBFUZZER
#define HLV_FUZZ_REGISTER(name) \
  extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { return name##Entry(data, size); }
#else
#define HLV_FUZZ_REGISTER(name) static const fuzz::Registration name##Registration(#name, name##Entry);
#endif

// A harness that needs something before it runs says so: the replay tests fail with the
// reason the function gives (null: nothing missing); a fuzzing run stops at once with it.
#ifdef HLV_LIBFUZZER
#define HLV_FUZZ_PRECONDITION(name, unmet)                        \
  extern "C" int LLVMFuzzerInitialize(int*, char***) {            \
    if (const char* reason = unmet()) {                           \
      std::fprintf(stderr, "%s cannot run: %s\n", #name, reason); \
      std::abort();                                               \
    }                                                             \
    return 0;                                                     \
  }
#else
#define HLV_FUZZ_PRECONDITION(name, unmet) static const fuzz::RequirementRegistration name##Requirement(#name, unmet);
#endif

#define HLV_FUZZ_TARGET(name)                                         \
  static int name##Entry(const std::uint8_t* data, std::size_t size); \
  HLV_FUZZ_REGISTER(name)                                             \
  static int name##Entry(const std::uint8_t* data, std::size_t size)

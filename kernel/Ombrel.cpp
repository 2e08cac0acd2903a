/*
 * Supplies clock, date and environment variables as replaceable functions, and a run that writes a
 * blank line and a normal-end record. The run takes its date from the environment passed in, so a
 * caller can fix it.
 */
#include "kernel/Ombrel.h"

#include "kernel/ErrorRecord.h"

#include <cstdlib>
#include <ctime>

namespace kernel {

RunEnvironment RunEnvironment::system() {
    RunEnvironment env;
    env.seconds = [] { return static_cast<long>(std::time(nullptr)); };
    env.localDate = [] {
        std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        char buffer[64];
        // %e pads a one-digit day with a blank, which keeps the columns aligned.
        std::strftime(buffer, sizeof buffer, "%a %b %e %H:%M:%S %Y", &local);
        return std::string(buffer);
    };
    env.getenv = [](const char* name) -> const char* { return std::getenv(name); };
    return env;
}

int runOmbrel(const std::vector<std::string>&, std::istream&, std::ostream& standardOutput,
              const RunEnvironment& environment) {
    standardOutput << " \r\n" << std::flush;
    writeErrorRecord(standardOutput, "    ", environment.localDate(), "main", 0,
                     "Fin normal - Temps processeur (s):     0");
    return 0;
}

}  // namespace kernel

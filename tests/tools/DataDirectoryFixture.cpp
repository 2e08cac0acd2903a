#include "DataDirectoryFixture.h"

#include "kernel/DataFileLayout.h"
#include "kernel/NoiseFileLayout.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace kerneldata {
namespace testing {

namespace {

// Record body of a month, or "" (test failed) when it cannot be read.
std::string recordBody(const std::string& path, int month, int recordBytes) {
    std::ifstream in(path, std::ios::binary);
    std::string record;
    EXPECT_TRUE(kernel::layout::readDirect(in, kernel::layout::noiseRecordOffset(month, recordBytes), recordBytes, record))
        << path << " month " << month;
    if (record.size() != static_cast<size_t>(recordBytes)) return "";
    EXPECT_EQ(record.substr(0, 4), kernel::kSystemTag) << path << " month " << month;
    return record.substr(4);
}

}  // namespace

std::string builtDataDirectory() { return std::string(HLV_BUILD_DIR) + "/kernel/data"; }

std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

kernel::NoiseCoefficients loadNoise(const std::string& directory, int month) {
    kernel::NoiseCoefficients coefficients;
    std::string body = recordBody(directory + "/no1m3223.bin", month, kernel::kNo1mRecordBytes);
    if (!body.empty()) kernel::layout::decodeNoiseMap(body, coefficients);
    body = recordBody(directory + "/nofr3223.bin", month, kernel::kNofrRecordBytes);
    if (!body.empty()) kernel::layout::decodeNoiseCurves(body, coefficients);
    body = recordBody(directory + "/nodp3223.bin", month, kernel::kNodpRecordBytes);
    if (!body.empty()) kernel::layout::decodeNoiseSpread(body, coefficients);
    return coefficients;
}

}  // namespace testing
}  // namespace kerneldata

#include "DataDirectoryFixture.h"

#include "kernel/DataFileLayout.h"
#include "kernel/GeomagneticField.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

namespace kerneldata {
namespace testing {

using namespace kernel;

namespace {

constexpr double kPi = 3.14159265358979323846;

UskDimensions dimensionsOf(const std::string& fileName) {
    if (fileName == "uskfoF2.tsi") return kUskFoF2;
    if (fileName == "uskM3.tsi") return kUskM3;
    if (fileName == "uskhpF.tsi") return kUskHpF;
    if (fileName.find("50") != std::string::npos) return kUskEs50;
    return kUskEs1090;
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

carteUsk loadMap(const std::string& directory, const std::string& fileName, int month, int ir5) {
    UskDimensions dims = dimensionsOf(fileName);
    std::ifstream in(directory + "/" + fileName, std::ios::binary);
    std::string tag, block;
    EXPECT_TRUE(layout::readDirect(in, 0, 4, tag)) << fileName;
    EXPECT_EQ(tag, kSystemTag);
    std::uint64_t offset = 4 + 4ull * (month - 1) * dims.blockSize();
    EXPECT_TRUE(layout::readDirect(in, offset, 4u * dims.blockSize(), block)) << fileName;
    carteUsk map;
    if (block.size() == 4u * dims.blockSize()) layout::decodeUskBlock(block, dims, ir5, map);
    return map;
}

double mapValue(const carteUsk& map, double mu, double latitude_rad, double longitude_rad, double hour) {
    // Geographic functions: sin^n(mu), then per longitude order m the pairs
    // sin^n(mu) cos^m(lat) cos(m lon), sin^n(mu) cos^m(lat) sin(m lon).
    double functions[kUskMaxRows + 1] = {};
    int count = 0;
    int order0 = static_cast<int>(map.entete[0]);
    for (int n = 0; n <= order0 && count < kUskMaxRows; ++n) functions[count++] = std::pow(std::sin(mu), n);
    for (int m = 1; m <= 8; ++m) {
        int powers = static_cast<int>(map.entete[m] - map.entete[m - 1]) / 2;
        for (int n = 0; n < powers && count + 1 < kUskMaxRows; ++n) {
            double common = std::pow(std::sin(mu), n) * std::pow(std::cos(latitude_rad), m);
            functions[count++] = common * std::cos(m * longitude_rad);
            functions[count++] = common * std::sin(m * longitude_rad);
        }
    }
    EXPECT_EQ(count, map.nA);
    int harmonics = static_cast<int>(map.entete[9]);
    EXPECT_EQ(2 * harmonics + 1, map.nB);
    if (count != map.nA || 2 * harmonics + 1 != map.nB) return 0.0;
    double t = (hour - 12.0) * 15.0 * kPi / 180.0;
    double value = 0;
    for (int k = 0; k < count; ++k) {
        double u = map.valeur[k][0];
        for (int j = 1; j <= harmonics; ++j)
            u += map.valeur[k][2 * j - 1] * std::cos(j * t) + map.valeur[k][2 * j] * std::sin(j * t);
        value += u * functions[k];
    }
    return value;
}

double modifiedDip_rad(double latitude_rad, double longitude_rad) {
    ChampGeomagnetique field = champGeomagnetique(latitude_rad, longitude_rad, 0.0);
    return std::atan(field.inclinaison_rad / std::sqrt(std::cos(latitude_rad)));
}

carteBruit1MHz loadNoiseMap(const std::string& directory, int month) {
    std::ifstream in(directory + "/no1m3223.bin", std::ios::binary);
    std::string record;
    EXPECT_TRUE(layout::readDirect(in, 1ull * (month - 1) * kNo1mRecordBytes, kNo1mRecordBytes, record));
    carteBruit1MHz map;
    if (record.size() == static_cast<size_t>(kNo1mRecordBytes)) {
        EXPECT_EQ(record.substr(0, 4), kSystemTag);
        layout::decodeNoiseMap(record.substr(4), map);
    }
    return map;
}

double noiseAt1Mhz(const carteBruit1MHz& map, int block, double latitude_rad, double longitude_rad) {
    double x = longitude_rad / 2.0, y = latitude_rad + kPi / 2.0;
    double sum = 0;
    for (int j = 1; j <= kNoiseLatitudeTerms; ++j) {
        double v = map.A[block - 1][kNoiseLongitudeTerms - 1][j - 1];
        for (int k = 1; k < kNoiseLongitudeTerms; ++k) v += map.A[block - 1][k - 1][j - 1] * std::sin(k * x);
        sum += std::sin(j * y) * v;
    }
    return sum + map.P[block - 1] + y * map.Q[block - 1];
}

grilleTerre loadTerre(const std::string& directory) {
    std::ifstream in(directory + "/Terre.bin", std::ios::binary);
    std::string tag, body;
    EXPECT_TRUE(layout::readSequentialRecord(in, 4, tag));
    EXPECT_EQ(tag, kSystemTag);
    EXPECT_TRUE(layout::readSequentialRecord(in, 8 * kTerreLatitudeTerms * kTerreLongitudeTerms, body));
    grilleTerre terre;
    if (!body.empty()) layout::decodeTerre(body, terre);
    return terre;
}

int groundClass(const grilleTerre& terre, double latitude_rad, double longitude_rad) {
    double sum = 0;
    for (int k = 0; k < kTerreLatitudeTerms; ++k)
        for (int m = 0; m < kTerreLongitudeTerms; ++m)
            sum += (terre.cosinus[k][m] * std::cos(m * longitude_rad) + terre.sinus[k][m] * std::sin(m * longitude_rad)) *
                   std::pow(std::cos(latitude_rad), m) * std::pow(std::sin(latitude_rad), k);
    int c = static_cast<int>((sum + 1.75) * 2.0);
    return c < 1 ? 1 : (c > 5 ? 5 : c);
}

tableRS loadRs(const std::string& directory, int month) {
    std::ifstream in(directory + "/rs.bin", std::ios::binary);
    std::string record;
    EXPECT_TRUE(layout::readDirect(in, 1ull * (month - 1) * kRsRecordBytes, kRsRecordBytes, record));
    tableRS table;
    if (record.size() == static_cast<size_t>(kRsRecordBytes)) {
        EXPECT_EQ(record.substr(0, 4), kSystemTag);
        layout::decodeRs(record.substr(4), table);
    }
    return table;
}

grilleGeomCor loadGeomCor(const std::string& directory) {
    std::ifstream in(directory + "/cGeomCor.bin", std::ios::binary);
    std::string tag, row;
    EXPECT_TRUE(layout::readSequentialRecord(in, 4, tag));
    EXPECT_EQ(tag, kSystemTag);
    grilleGeomCor grid;
    for (int r = 0; r < kGeomCorRows; ++r) {
        EXPECT_TRUE(layout::readSequentialRecord(in, 8 * kGeomCorColumns, row)) << "row " << r;
        if (row.size() == 8u * kGeomCorColumns) layout::decodeGeomCorRow(row, grid, r);
    }
    return grid;
}

}  // namespace testing
}  // namespace kerneldata

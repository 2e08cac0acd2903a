/*
 * Loads one month of noise coefficients from text into the three record structures. The whole file
 * is read at once, each array is then found by its header line, and the numbers are copied in file
 * order, so the loops below must keep that order. Values pass through float, the four-byte width
 * of the records, so that they compare equal with what a record gives back.
 */
#include "kernel/noise/NoiseSourceFixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

// The values of the array whose header line is 'name', in file order.
std::vector<double> readArray(const std::string& text, const std::string& name, size_t count) {
  std::vector<double> values;
  // The newlines on both sides make the header match a whole line only, and one on the very first
  // line is not found. The two extra characters skipped below are these newlines.
  const size_t at = text.find("\n" + name + "\n");
  if (at == std::string::npos) {
    ADD_FAILURE() << "array " << name << " not found";
    return values;
  }
  std::istringstream in(text.substr(at + name.size() + 2));
  double v;
  while (values.size() < count && in >> v) values.push_back(v);
  if (values.size() != count)
    ADD_FAILURE() << "array " << name << " has " << values.size() << " values, expected " << count;
  return values;
}

}  // namespace

std::string noiseSourcePath(int month) {
  char name[32];
  // Month 1 gives COEFF01W.txt: the number is padded to two digits.
  std::snprintf(name, sizeof name, "/itu-r-hf/COEFF%02dW.txt", month);
  return std::string(HLV_SHARED_DATA_DIR) + name;
}

bool readNoiseSource(const std::string& path, NoiseSource& source) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    ADD_FAILURE() << "cannot open " << path;
    return false;
  }
  std::ostringstream buffer;
  buffer << file.rdbuf();
  const std::string text = buffer.str();

  const std::vector<double> fakp = readArray(text, "fakp(29,16,6)", 29 * 16 * 6);
  const std::vector<double> fakabp = readArray(text, "fakabp(2,6)", 12);
  const std::vector<double> dud = readArray(text, "dud(5,12,5)", 5 * 12 * 5);
  const std::vector<double> fam = readArray(text, "fam(14,12)", 14 * 12);
  // readArray has already reported the failure. Leaving here keeps the unchecked indexing below
  // within bounds and source untouched.
  if (fakp.size() != 29 * 16 * 6 || fakabp.size() != 12 || dud.size() != 300 || fam.size() != 168) return false;

  // Every array is stored first index fastest, which is the order of the records.
  size_t n = 0;
  for (auto& block : source.carte.A)
    for (auto& row : block)
      for (double& value : row) value = static_cast<float>(fakp[n++]);
  for (int b = 0; b < 6; ++b) {
    // Pairs lie side by side: b = 4 takes values 8 and 9.
    source.carte.P[b] = static_cast<float>(fakabp[2 * b]);
    source.carte.Q[b] = static_cast<float>(fakabp[2 * b + 1]);
  }
  n = 0;
  // Each set takes 14 values, 7 for C then 7 for D, so set 1 starts at value 14.
  for (int s = 0; s < 12; ++s) {
    for (double& value : source.courbes.C[s]) value = static_cast<float>(fam[n++]);
    for (double& value : source.courbes.D[s]) value = static_cast<float>(fam[n++]);
  }
  // The index runs on from the first table to the second: values 0 to 59, then 60 to 119. The
  // other 180 values of dud are checked for presence but not stored.
  n = 0;
  for (auto& set : source.dispersion.dessus)
    for (double& value : set) value = static_cast<float>(dud[n++]);
  for (auto& set : source.dispersion.dessous)
    for (double& value : set) value = static_cast<float>(dud[n++]);
  return true;
}

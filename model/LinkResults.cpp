/*
 * Resets the result tables, moves them to and from their binary form and stores path texts in
 * fixed slots. write and read walk the same three blocks in the same nested order without counts
 * or markers between them, so a change to one needs the same change in the other.
 */
#include "model/LinkResults.h"

#include "model/BinaryIO.h"

#include <algorithm>
#include <cstring>
#include <istream>
#include <ostream>

void LinkResults::clear() {
  // Each fill treats its table as one flat run from the first element; for luf that is 7 * 24 * 15
  // = 2520 floats.
  std::fill(&luf[0][0][0], &luf[0][0][0] + sizeof luf / sizeof(float), kNoFrequency_mhz);
  std::fill(&muf[0][0][0], &muf[0][0][0] + sizeof muf / sizeof(float), kNoFrequency_mhz);
  std::fill(&lufElevation[0][0], &lufElevation[0][0] + sizeof lufElevation / sizeof(float), kNoElevation_deg);
  std::fill(&mufElevation[0][0], &mufElevation[0][0] + sizeof mufElevation / sizeof(float), kNoElevation_deg);
  // Zero bytes make every path slot an empty string.
  std::memset(lufPath, 0, sizeof lufPath);
  std::memset(mufPath, 0, sizeof mufPath);
  std::fill(&elevation[0][0][0], &elevation[0][0][0] + sizeof elevation / sizeof(float), kNoElevation_deg);
  std::fill(&groupDelay[0][0][0], &groupDelay[0][0][0] + sizeof groupDelay / sizeof(float), kNoGroupDelay);
  std::fill(&snr[0][0][0], &snr[0][0][0] + sizeof snr / sizeof(int16_t), kNoSnr_db);
  std::fill(&loss[0][0][0], &loss[0][0][0] + sizeof loss / sizeof(int16_t), kNoLoss_db);
  std::memset(path, 0, sizeof path);
  std::fill(&reliability[0][0], &reliability[0][0] + sizeof reliability / sizeof(int16_t), kNoReliability);
}

void LinkResults::write(std::ostream& out) const {
  for (int p = 0; p < kProbabilityCount; ++p) {
    for (int h = 0; h < kHourCount; ++h) {
      writeFloat32(out, luf[p][h][0]);
      writeCText(out, lufPath[p][h]);
      writeFloat32(out, lufElevation[p][h]);
      writeFloat32(out, muf[p][h][0]);
      writeCText(out, mufPath[p][h]);
      writeFloat32(out, mufElevation[p][h]);
      // Step 0 was written above with its path and elevation, which exist only for the hour
      // itself; steps 1 to 14 follow as LUF and MUF pairs.
      for (int m = 1; m < kMinuteSteps; ++m) {
        writeFloat32(out, luf[p][h][m]);
        writeFloat32(out, muf[p][h][m]);
      }
    }
  }
  for (int p = 0; p < kProbabilityCount; ++p) {
    for (int h = 0; h < kHourCount; ++h) {
      for (int f = 0; f < kFrequencySlots; ++f) {
        writeFloat32(out, elevation[p][h][f]);
        writeFloat32(out, groupDelay[p][h][f]);
        writeInt16(out, snr[p][h][f]);
        writeInt16(out, loss[p][h][f]);
        writeCText(out, path[p][h][f]);
      }
    }
  }
  for (int h = 0; h < kHourCount; ++h) {
    for (int f = 0; f < kFrequencySlots; ++f) {
      writeInt16(out, reliability[h][f]);
    }
  }
}

// The stream test in the loops ends the walk soon after a failure instead of going through the
// remaining slots, 6552 in the second block alone. The minute loop has no test and runs at most
// its 14 steps on.
bool LinkResults::read(std::istream& in) {
  for (int p = 0; p < kProbabilityCount && in; ++p) {
    for (int h = 0; h < kHourCount && in; ++h) {
      readFloat32(in, luf[p][h][0]);
      readCText(in, lufPath[p][h], kPathTextSize);
      readFloat32(in, lufElevation[p][h]);
      readFloat32(in, muf[p][h][0]);
      readCText(in, mufPath[p][h], kPathTextSize);
      readFloat32(in, mufElevation[p][h]);
      for (int m = 1; m < kMinuteSteps; ++m) {
        readFloat32(in, luf[p][h][m]);
        readFloat32(in, muf[p][h][m]);
      }
    }
  }
  for (int p = 0; p < kProbabilityCount && in; ++p) {
    for (int h = 0; h < kHourCount && in; ++h) {
      for (int f = 0; f < kFrequencySlots && in; ++f) {
        readFloat32(in, elevation[p][h][f]);
        readFloat32(in, groupDelay[p][h][f]);
        readInt16(in, snr[p][h][f]);
        readInt16(in, loss[p][h][f]);
        readCText(in, path[p][h][f], kPathTextSize);
      }
    }
  }
  for (int h = 0; h < kHourCount && in; ++h) {
    for (int f = 0; f < kFrequencySlots && in; ++f) {
      readInt16(in, reliability[h][f]);
    }
  }
  return static_cast<bool>(in);
}

// text needs no NUL if length characters can be read. A length of 12 copies at most 7 characters,
// and a negative one gives an empty slot.
void setPathText(char (&slot)[kPathTextSize], const char* text, int length) {
  int n = std::clamp(length, 0, kPathTextSize - 1);
  const void* nul = std::memchr(text, '\0', static_cast<size_t>(n));
  if (nul != nullptr) {
    // A NUL inside the range shortens the copy: "ab", NUL, "cd" with length 5 gives n = 2.
    n = static_cast<int>(static_cast<const char*>(nul) - text);
  }
  std::memcpy(slot, text, static_cast<size_t>(n));
  // n is at most 7, so the end mark always fits. Bytes after it keep their old content, so slots
  // must be compared as strings.
  slot[n] = '\0';
}

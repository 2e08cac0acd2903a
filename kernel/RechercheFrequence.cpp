#include "kernel/RechercheFrequence.h"

#include <algorithm>
#include <cmath>

namespace kernel {
namespace {

constexpr int kGridPoints = 5;
constexpr double kGrid_mhz[kGridPoints] = {2.0, 14.0, 26.0, 38.0, 50.0};
constexpr double kNarrowest_mhz = 0.01;
constexpr double kCloseEnough_db = 0.3;
constexpr int kMaxPasses = 64;  // halving from 12 MHz reaches 0.01 MHz in 11 passes

constexpr int kEcran[4][14] = {
    {110, 129, 153, 180, 206, 233, 260, 287, 311, 334, 358, 378, 397, 414},
    {110, 129, 153, 200, 230, 260, 288, 315, 339, 362, 382, 401, 417, 432},
    {0, 0, 200, 230, 261, 290, 320, 348, 373, 394, 413, 430, 445, 459},
    {0, 0, 216, 246, 278, 310, 340, 370, 395, 416, 437, 451, 465, 477},
};

// A bracket of the grid: for the loss it falls through the threshold, for the
// signal-to-noise ratio it rises through it.
bool brackets(char methode, double atLow, double atHigh, double seuil)
{
    if (methode == 'A')
        return atLow > seuil && seuil > atHigh;
    return atLow < seuil && seuil < atHigh;
}

// No bracket on the grid. For the loss, the lowest grid frequency where it is at most the
// threshold, or 50 MHz where it never is: whichever way the loss runs with frequency (it
// rises where ground reflections outweigh the absorption, as over polar ice by night).
double withoutBracket(char methode, const double values[kGridPoints], double seuil)
{
    if (methode == 'A') {
        for (int i = 0; i < kGridPoints; ++i) {
            if (values[i] <= seuil)
                return kGrid_mhz[i];
        }
        return kGrid_mhz[kGridPoints - 1];
    }
    return (values[0] <= seuil && values[kGridPoints - 1] < seuil) ? 50.0 : 2.0;
}

}  // namespace

double rechercheFrequence(const CritereFrequence& critere, double seuil_db, char methode)
{
    double values[kGridPoints];
    for (int i = 0; i < kGridPoints; ++i)
        values[i] = critere(kGrid_mhz[i]);
    int bracket = -1;
    for (int i = 0; i + 1 < kGridPoints; ++i) {
        if (brackets(methode, values[i], values[i + 1], seuil_db))
            bracket = i;
    }
    if (bracket < 0)
        return withoutBracket(methode, values, seuil_db);

    double low = kGrid_mhz[bracket];
    double high = kGrid_mhz[bracket + 1];
    double atLow = values[bracket];
    double atHigh = values[bracket + 1];
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        if (pass > 0) {
            const double middle = (low + high) / 2.0;
            const double atMiddle = critere(middle);
            if ((atLow - seuil_db) * (atMiddle - seuil_db) <= 0.0) {
                high = middle;
                atHigh = atMiddle;
            } else {
                low = middle;
                atLow = atMiddle;
            }
        }
        const double gapLow = std::fabs(atLow - seuil_db);
        const double gapHigh = std::fabs(atHigh - seuil_db);
        if (high - low < kNarrowest_mhz)
            return gapLow <= gapHigh ? high : low;
        if (gapLow <= kCloseEnough_db)
            return low;
        if (gapHigh <= kCloseEnough_db)
            return high;
    }
    return (low + high) / 2.0;
}

int facteurEcran(int mode, double length_km)
{
    if (mode < 1)
        return 100;
    const int column = static_cast<int>(length_km / mode / 250.0);
    if (column < 1)
        return 100;
    return kEcran[std::min(mode, 4) - 1][std::min(column, 14) - 1];
}

}  // namespace kernel

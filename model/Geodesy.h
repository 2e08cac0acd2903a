#pragma once
// Great-circle length and azimuths of a link, and the two angle notations of the
// station editor: decimal degrees, and degrees.minutes written as one decimal number
// whose first two decimals are the minutes (45.30 is 45 degrees 30 minutes).

#include "model/GeoPoint.h"

// Great-circle distance between two points, km, on a sphere of radius 6371.2 km.
float greatCircleDistance(const GeoPoint& from, const GeoPoint& to);

// Azimuth of `to` seen from `from`, degrees clockwise from north, in [0, 360).
// Coincident and antipodal points give 0; from a pole every direction is south (180)
// or north (0).
float greatCircleAzimuth(const GeoPoint& from, const GeoPoint& to);

// Decimal degrees -> degrees.minutes (the fraction times 0.6), sign kept in both parts.
double degToDegMin(double degrees);

// Degrees.minutes -> decimal degrees (the fraction times 10 / 6), sign kept.
double degMinToDeg(double degreesMinutes);

// An angle of the entry unit as it is shown with `decimals` decimals, sign kept; every
// place that shows one goes through it, so that the text shown, the side shown and the
// decision whether a typed angle is the one shown all come from the same number.
// Decimal degrees (any unit but 1) are rounded to the last decimal shown. Degrees.minutes
// (unit 1) are rounded on their total of minutes to the last decimal shown (two decimals:
// whole minutes), so that minutes that round to 60 make the next degree: 1.5958 (1 degree
// 59.58 minutes) gives 2.00, never 1.60, which the check of the minutes would refuse.
// With 0 decimals they round to whole degrees. An angle that rounds to zero is +0, with
// no sign: it is shown on the positive side ("Nord", "Est"), never as "-0.00".
double shownAngle(double value, int unit, int decimals);

// Whether an angle typed in the entry unit reads as `value` shown with `decimals`
// decimals (shownAngle): the same whole number of steps of the last decimal shown. An
// angle left as shown is always its own; one step of that decimal away never is.
bool readsAsShownAngle(double typed, double value, int unit, int decimals);

// Degrees.minutes moved by whole minutes (negative: back), carried across the degree and
// across zero: 1.59 and one minute give 2.00, 2.00 less one minute 1.59, 0.00 less one
// minute -0.01. Minutes past 59 are read as degMinToDeg reads them; the result has whole
// minutes.
double addMinutes(double degreesMinutes, int minutes);

// With unit 1 (degrees and minutes), 1 when the minutes, taken as the whole hundredths
// of the absolute value, are 0 to 59 and the rounding to them stays within the degree
// typed (1.995 is 1 degree 99.5 minutes, not 2 degrees); with any other unit always 1.
int isValidAngle(double value, int unit);
inline int isValidDegMin(double value, int unit) { return isValidAngle(value, unit); }

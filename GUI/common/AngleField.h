#pragma once
// The latitude and longitude fields of the station editors: the absolute angle typed in
// a spin box of the entry unit, its side given by a pair of toggles beside it ("Nord" or
// "Sud", "Est" or "Ouest"). Reading one checks the field's own bounds and, in degrees
// and minutes, that the minutes are a number of minutes.

class ZamGadgetContainer;

// What the editors' readers answer for a refused angle.
constexpr double kRefusedAngle = -360.0;
// The decimals an angle field shows: in degrees and minutes, the minutes.
constexpr int kAngleDecimals = 2;

struct AngleField {
  const char* spinBox;      // "Latitude"
  const char* sides;        // "LatRef": toggle 0 positive, toggle 1 negative
  const char* rangeFormat;  // quotes the field's bounds with two "%.2f"
  const char* unitMessage;  // the minutes are not minutes
};

extern const AngleField kLatitudeField;
extern const AngleField kLongitudeField;

// The signed angle in the entry unit. A value out of the field's bounds is refused with
// the range message when report is set; in degrees and minutes (unit 1) a value within
// them whose minutes pass 59 is refused with the unit message in any case. A refusal
// sets error and answers kRefusedAngle; the focus goes back to the field.
double readAngle(ZamGadgetContainer* panel, const AngleField& field, int unit, bool& error, bool report);

// Sets the field up for the entry unit: "." as its decimal point (whatever the locale)
// and arrows that move it by one step of what it shows, always with two decimals: in
// degrees and minutes (unit 1) a minute, carried across the degree (2.00 down gives 1.59,
// 1.59 up 2.00), in decimal degrees a hundredth (1.59 up gives 1.60), kept within the
// field's bounds, so that every value they show is a value readAngle takes. On a value
// readAngle refuses they ring the bell and leave it as typed.
void setUpAngleField(ZamGadgetContainer* panel, const AngleField& field, int unit);

// Shows the signed angle of the entry unit as readAngle takes it back: its absolute value
// in the field (in degrees and minutes, whole minutes, 60 of them carried into the
// degree), its side in the toggles.
void showAngle(ZamGadgetContainer* panel, const AngleField& field, double value, int unit);

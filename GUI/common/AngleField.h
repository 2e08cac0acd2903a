#pragma once
// The latitude and longitude fields of the station editors: the absolute angle typed in
// a spin box of the entry unit, its side given by a pair of toggles beside it ("Nord" or
// "Sud", "Est" or "Ouest"). Reading one checks the field's own bounds and, in degrees
// and minutes, that the minutes are a number of minutes.

class ZamGadgetContainer;

// What the editors' readers answer for a refused angle.
constexpr double kRefusedAngle = -360.0;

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

// Shows the signed angle of the entry unit as readAngle takes it back: its absolute value
// in the field (in degrees and minutes, whole minutes, 60 of them carried into the
// degree), its side in the toggles.
void showAngle(ZamGadgetContainer* panel, const AngleField& field, double value, int unit);

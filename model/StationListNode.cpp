/*
 * Converts a station between its stored form, decimal degrees in floats, the unit a caller asks
 * for and the record of the station file, and builds the key it is filed under. Unit handling goes
 * through toUnit and fromUnit, so the position itself is held in one unit.
 */
#include "model/StationListNode.h"

#include "model/BinaryIO.h"
#include "model/Geodesy.h"

#include <string>

namespace {

constexpr int kDegreesMinutes = 1;
constexpr size_t kKeyNameWidth = 25;

double toUnit(float decimalDegrees, int unit) {
  return unit == kDegreesMinutes ? degToDegMin(decimalDegrees) : decimalDegrees;
}

float fromUnit(double value, int unit) {
  return static_cast<float>(unit == kDegreesMinutes ? degMinToDeg(value) : value);
}

}  // namespace

StationListNode::StationListNode(const AppString& name, const AppString& country, double latitude, double longitude,
                                 int unit)
    : GeoPoint(fromUnit(latitude, unit), fromUnit(longitude, unit)), name_(name), country_(country) {}

double StationListNode::getLatitude(int unit) const { return toUnit(latitude(), unit); }

double StationListNode::getLongitude(int unit) const { return toUnit(longitude(), unit); }

void StationListNode::setLatitude(double value, int unit) { GeoPoint::setLatitude(fromUnit(value, unit)); }

void StationListNode::setLongitude(double value, int unit) { GeoPoint::setLongitude(fromUnit(value, unit)); }

bool StationListNode::read(std::istream& in) {
  AppString name;
  AppString country;
  GeoPoint position;
  if (!readString(in, name) || !readString(in, country) || !position.read(in)) {
    return false;
  }
  // The record was read into locals, so the members change only once its last field has arrived.
  name_ = name;
  country_ = country;
  GeoPoint::operator=(position);
  return true;
}

void StationListNode::write(std::ostream& out) const {
  writeString(out, name_);
  writeString(out, country_);
  GeoPoint::write(out);
}

AppString makeSortKey(const StationListNode& station, const char* separator) {
  if (station.country().empty()) {
    return station.name();
  }
  std::string key = station.name().str();
  // "Paris" with "France" and a blank gives 5 letters, 20 blanks, the separator and the country,
  // 32 characters. The test also keeps the unsigned subtraction from wrapping for longer names.
  if (key.size() < kKeyNameWidth) {
    key.append(kKeyNameWidth - key.size(), ' ');
  }
  key += separator != nullptr ? separator : "";
  key += station.country().str();
  return AppString(key);
}

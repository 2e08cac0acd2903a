// EditStationER: reading the checked fields and writing them to the link.
#include "GUI/common/AngleField.h"
#include "GUI/common/ComboBox.h"
#include "GUI/linkeditor/EditStationER.h"
#include "GUI/common/FieldCheck.h"
#include "GUI/common/StepFields.h"
#include "GUI/linkeditor/GroundChoices.h"
#include "GUI/linkeditor/ShownGround.h"
#include "model/Geodesy.h"
#include "model/GroundType.h"
#include "model/Link.h"
#include "model/Settings.h"
#include "zamvistra/gadgets/ZamMessageLabel.h"
#include "zamvistra/gadgets/fields/ZamNumberField.h"
#include "zamvistra/gadgets/fields/ZamSpinBox.h"

#include <cmath>
#include <string>

namespace {

// Degrees and minutes are typed as 12.59 at most: minutes from 0 to 59.
constexpr int kMinutesPerDegree = 60;

bool minutesValid(double value) {
  const double magnitude = std::fabs(value);
  const long hundredths = std::lround((magnitude - std::floor(magnitude)) * 100.0);
  return hundredths < kMinutesPerDegree;
}

std::string labelOf(const ZamGadgetContainer* panel, const char* name) {
  auto* label = dynamic_cast<ZamMessageLabel*>(panel->getObject(name));
  return label != nullptr && label->getLabel() != nullptr ? label->getLabel() : "";
}

}  // namespace

// A position: the field's range, then in degrees and minutes no more than 59 minutes;
// the second side ("Sud", "Ouest") makes it negative.
double EditStationER::readAngle(const char* name, const char* sides, const char* rangeMessage,
                                const char* minutesMessage, bool report, bool& error) {
  ZamNumberField* field = spinField(this, name);
  error = true;
  const double value = field != nullptr ? field->getFloatValue(error) : 0.0;
  if (error) {
    if (report) checkFloatField(this, field, rangeMessage, kRefusedAngle, true, spinBox(this, name));
    return kRefusedAngle;
  }
  if (coordinateUnit() == 1 && !minutesValid(value)) {
    error = true;
    showInputError(this, minutesMessage, spinBox(this, name));
    return kRefusedAngle;
  }
  return choiceOf(sides) == 1 ? -value : value;
}

double EditStationER::readLatitude(bool report, bool& error) {
  return readAngle("Latitude", "LatRef", "La latitude doit \xEAtre comprise entre %.2f et %.2f",
                   "La latitude doit \xEAtre exprim\xE9"
                   "e en degr\xE9 minutes",
                   report, error);
}

double EditStationER::readLongitude(bool report, bool& error) {
  return readAngle("Longitude", "LongRef", "La longitude doit \xEAtre comprise entre %.2f et %.2f",
                   "La longitude doit \xEAtre exprim\xE9"
                   "e en degr\xE9 minutes",
                   report, error);
}

double EditStationER::readElevation(bool report) {
  return checkFloatField(this, spinField(this, "Elev"),
                         "L'\xE9l\xE9vation doit \xEAtre comprise entre %.2f et %.2f deg", -1.0, report,
                         spinBox(this, "Elev"));
}

double EditStationER::readOrientation(bool report) {
  return checkFloatField(this, spinField(this, "OrientAntAngle"),
                         "L'angle d'orientation de l'antenne doit \xEAtre comprise entre %.2f et %.2f deg", -1.0,
                         report, spinBox(this, "OrientAntAngle"));
}

double EditStationER::readPower(bool report) {
  return checkFloatField(this, spinField(this, "Puiss"), "La puissance doit \xEAtre comprise entre %.3f et %.3f kW",
                         -1.0, report, spinBox(this, "Puiss"));
}

double EditStationER::readConductivity(bool report) {
  return checkFloatField(this, spinField(this, "Cond"),
                         "La conductivit\xE9 doit \xEAtre comprise entre %.5f et %.5f S/m", -1.0, report,
                         spinBox(this, "Cond"));
}

int EditStationER::readPermittivity(bool report) {
  return checkSpinInt(this, "Perm", "La permittivit\xE9 doit \xEAtre un entier compris entre %d et %d dB", -1, report);
}

// The field holds an integer; a refusal answers -1 with error raised.
int EditStationER::readGain(bool report, bool& error) {
  int value = 0;
  if (report) {
    value = checkSpinInt(this, "Gain", "Le gain doit \xEAtre un entier compris entre %d et %d dB", error);
  } else if (ZamNumberField* field = spinField(this, "Gain")) {
    value = field->getIntValue(error);
  } else {
    error = true;
  }
  return error ? -1 : value;
}

// A typed position is a station's when each angle reads as the field showed the
// station's, to the last decimal shown: left untouched it always is, and one step of that
// decimal away never is.
const StationListNode* EditStationER::shownStation(double latitude, double longitude) const {
  const int unit = coordinateUnit();
  const auto isAt = [&](const StationListNode& station) {
    return readsAsShownAngle(latitude, station.getLatitude(unit), unit, kAngleDecimals) &&
           readsAsShownAngle(longitude, station.getLongitude(unit), unit, kAngleDecimals);
  };
  const int chosen = selectedStation();
  if (chosen >= 0) {
    const StationListNode& entry = stations_[std::size_t(chosen)];
    return isAt(entry) ? &entry : nullptr;
  }
  const auto* list = dynamic_cast<const ComboBox*>(getObject("StationName"));
  if (list == nullptr) return nullptr;
  const StationListNode& own = end().station();
  // An unnamed position shows an empty list from the start: it stays the end's own, to
  // the last digit, while it reads as shown.
  if (list->ZamTextField::getLabel()[0] == '\0' && !makeSortKey(own, " ").empty()) return nullptr;
  return isAt(own) ? &own : nullptr;
}

bool EditStationER::typedPosition(double& latitude, double& longitude) {
  bool error = true;
  ZamNumberField* field = spinField(this, "Latitude");
  latitude = field != nullptr ? field->getFloatValue(error) : 0.0;
  if (error) return false;
  field = spinField(this, "Longitude");
  longitude = field != nullptr ? field->getFloatValue(error) : 0.0;
  if (error) return false;
  if (choiceOf("LatRef") == 1) latitude = -latitude;
  if (choiceOf("LongRef") == 1) longitude = -longitude;
  return true;
}

// The typed position names the station chosen in the list, the link's own station
// when the list still shows it, or else a bare position.
int EditStationER::readStation() {
  bool error = false;
  const double latitude = readLatitude(true, error);
  if (error) return -1;
  const double longitude = readLongitude(true, error);
  if (error) return -1;
  LinkStation& station = end();
  const StationListNode* named = shownStation(latitude, longitude);
  if (named == nullptr)
    station.setStation(StationListNode(AppString(), AppString(), latitude, longitude, coordinateUnit()));
  else if (named != &station.station())
    station.setStation(*named);
  return 0;
}

int EditStationER::apply() {
  if (link_ == nullptr) return 0;
  const bool composedName = link_->hasName();
  if (readStation() != 0) return -1;
  if (composedName) link_->setName(link_->fullName());
  LinkStation& station = end();
  if (shown_.edited(this, "Elev")) {
    const double elevation = readElevation(true);
    if (elevation == -1.0) return -1;
    station.setMinElevation(float(elevation));
    shown_.record(this, "Elev");
  }
  if (link_->method() == kMethodLoss) return 0;
  if (applyAntenna() != 0) return -1;
  if (transmitter_ == 0) {
    const int noise = selectedIndex("NoiseType");
    if (noise >= 0) station.setNoiseCategory(noise);
    return 0;
  }
  if (shown_.edited(this, "Puiss")) {
    const double power = readPower(true);
    if (power == -1.0) return -1;
    station.setPower(float(power));
    shown_.record(this, "Puiss");
  }
  return 0;
}

// The antenna kind, then the catalogue antenna's orientation (with the ground under an
// ITU-R antenna) or the constant gain.
int EditStationER::applyAntenna() {
  LinkStation& station = end();
  const int kind = choiceOf("AntType");
  station.setConstantGain(kind);
  if (kind != 0) {
    if (shown_.edited(this, "Gain")) {
      bool error = false;
      const int gain = readGain(true, error);
      if (error) return -1;
      station.setGain(gain);
      shown_.record(this, "Gain");
    }
    return 0;
  }
  if (labelOf(this, "AntTypeMsg").empty() && labelOf(this, "AntNameMsg").empty()) {
    showInputError(this, "Vous devez choisir une antenne dans la liste ou utiliser une antenne \xE0 gain constant",
                   getFocus());
    return -1;
  }
  // An angle not edited stays the end's own; the reference chosen still tells its code.
  if (shown_.edited(this, "OrientAntAngle")) {
    const double angle = readOrientation(true);
    if (angle == -1.0) return -1;
    station.setAlpha(float(angle));
    shown_.record(this, "OrientAntAngle");
  }
  const int reference = choiceOf("OrientAntRef");
  station.setOrientation(station.alpha() == 0.0f ? reference : reference + 2);
  if ((station.antenna().category() & 1) == 0) return 0;
  return applyGround();
}

// The ground under an ITU-R antenna: only what the user changed is written, so that the
// end's own constants stay as they are, whatever the fields can show (ShownGround).
int EditStationER::applyGround() {
  LinkStation& station = end();
  auto* list = dynamic_cast<ComboBox*>(getObject("GroundType"));
  const bool edited = list == nullptr || shownGround_.edited(this, *list);
  if (shownGround_.permittivityEdited(this)) {
    const int permittivity = readPermittivity(true);
    if (permittivity == -1) return -1;
    station.setPermittivity(permittivity);
    shownGround_.permittivity = spinText(this, "Perm");
  }
  if (shownGround_.conductivityEdited(this)) {
    const double conductivity = readConductivity(true);
    if (conductivity == -1.0) return -1;
    station.setConductivity(float(conductivity));
    shownGround_.conductivity = spinText(this, "Cond");
  }
  if (edited) {
    station.setGroundTypeName(list != nullptr ? AppString(ShownGround::typeName(*list)) : AppString());
    if (list != nullptr) shownGround_.typeWritten(*list);
  }
  return 0;
}

/*
 * Shows one end of a link, transmitter or receiver, in its editor panel and keeps the gadgets
 * consistent while the user changes them. load() comes first: it puts lists in place of the
 * placeholder rectangles, removes the gadgets that the link's method or this end does not use,
 * then showEnd() fills in the rest from the link. Handlers find gadgets by name at each call, so a
 * gadget taken out of the panel is simply passed over. filling_ marks values put in by the panel
 * itself, which the edit callbacks must not take for the user's. A chosen antenna goes into the
 * link at once.
 */
#include "GUI/linkeditor/EditStationER.h"

#include "GUI/common/AngleField.h"
#include "GUI/linkeditor/AntennaChooser.h"
#include "GUI/common/ComboBox.h"
#include "GUI/common/FieldCheck.h"
#include "GUI/common/FittedText.h"
#include "GUI/linkeditor/GroundChoices.h"
#include "GUI/common/StepFields.h"
#include "model/Catalogues.h"
#include "model/Link.h"
#include "model/Settings.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/gadgets/ZamMessageLabel.h"
#include "zamvistra/gadgets/ZamSelector.h"
#include "zamvistra/gadgets/fields/ZamNumberField.h"
#include "zamvistra/gadgets/fields/ZamSpinBox.h"
#include "zamvistra/graphics/ZamGraphicHolder.h"
#include "zamvistra/graphics/ZamNamedProperty.h"

#include <iterator>
#include <string>

namespace {

// The position in this table is the station's noise category: category 2 shows "Zones rurales".
// Reordering the texts would change what existing links show.
const char* const kNoiseTypes[] = {"Quartiers des Affaires", "Quartiers r\xE9sidentiels", "Zones rurales",
                                   "Zones rurales calme"};
// Runs parallel to ground_, entry for entry, so both must keep the same length and order. The last
// name is the list's own, which exists only once replaceByList() has put it in place of
// "GroundTypeRect".
const char* const kGroundNames[] = {"CondMsg", "PermMsg", "GTypeMsg", "Cond", "Perm", "GroundType"};
// What only the signal-to-noise method shows.
const char* const kAntennaGadgets[] = {
    "AntLabel",   "AntType",        "ChooseAnt",      "AntTypeLabel",  "AntNameLabel", "AntTypeMsg",
    "AntNameMsg", "OrientAntLabel", "OrientAntAngle", "OrientAntUnit", "OrientAntRef", "GainLabel",
    "Gain",       "GainUnit",       "PuissNoiseMsg",  "Puiss",         "UnitPuiss",    "NoiseType",
    "CondMsg",    "PermMsg",        "GTypeMsg",       "Cond",          "Perm",         "GroundTypeRect"};
// Put back when a directional antenna is chosen after an omnidirectional one, whose text takes
// over the same label.
const char kOrientationLabel[] = "Orientation de l'antenne :";

// Null both when the panel holds no gadget of that name and when the gadget is of another type, so
// one test by the caller covers both cases.
template <typename T>
T* object(const ZamGadgetContainer* panel, const char* name) {
  return dynamic_cast<T*>(panel->getObject(name));
}

void setMessage(ZamGadgetContainer* panel, const char* name, const char* text) {
  if (auto* label = object<ZamMessageLabel>(panel, name)) {
    label->setLabel(text);
    panel->reDrawObject(label);
  }
}

// A text that may be longer than its label (an antenna's type or name) ends with "..."
// where the label ends, short of the ground's captions beside it.
void setFittedMessage(ZamGadgetContainer* panel, const char* name, const std::string& text) {
  auto* label = object<ZamMessageLabel>(panel, name);
  if (label == nullptr) return;
  ZamRect box;
  label->boundingBox(box, nullptr);
  ZamPalette* palette = label->getPalette();
  setMessage(panel, name, fittedText(palette != nullptr ? palette->font() : nullptr, text, int(box.width)).c_str());
}

// The callbacks are plain functions and cannot capture the panel, so it travels in data, which
// must be the word ZamToWord() made from an EditStationER.
void callPanel(ZamGraphic*, ZamWord data, void (EditStationER::*handler)()) {
  (ZamFromWord<EditStationER>(data)->*handler)();
}

}  // namespace

EditStationER::EditStationER(ZamAbstractView* parent, const ZamRect* rect, Link* link, int transmitter)
    : GEditStationER(parent, rect) {
  load(link, transmitter);
}

// The ground gadgets held out of the panel are still the panel's.
EditStationER::~EditStationER() {
  // Only while they are out of the panel: gadgets shown there belong to it again and must not be
  // deleted here. An entry may be null when the panel had no gadget of that name, which delete
  // accepts.
  if (!groundShown_)
    for (ZamGraphic* gadget : ground_) delete gadget;
}

void EditStationER::load(Link* link, int transmitter) {
  link_ = link;
  transmitter_ = transmitter;
  filling_ = true;
  // Must precede the branch on the method below: the code there looks for the noise list as
  // "NoiseType", a name that exists only once the list has replaced its rectangle.
  buildLists();
  setUpAngleField(this, kLatitudeField, coordinateUnit());
  setUpAngleField(this, kLongitudeField, coordinateUnit());
  for (const char* name : {"Elev", "OrientAntAngle", "Puiss"})
    if (ZamNumberField* field = spinField(this, name)) field->setDecimalPoint('.');
  // Stays in the field for an end with a constant gain, since showEnd() then skips showAntenna(),
  // which would show the link's own angle.
  setFieldValue("OrientAntAngle", 0.0);
  // A panel without a link is treated like the loss method, as there is no end whose antenna could
  // be shown.
  if (link_ == nullptr || link_->method() == kMethodLoss)
    removeAntennaGadgets();
  else
    setUpSignalToNoise();
  setMessage(this, "UnitLat", angleUnitText());
  setMessage(this, "UnitLong", angleUnitText());
  if (link_ != nullptr) showEnd();
  filling_ = false;
  reDraw();
}

// Needs link_ set. The result refers to the link's own station, so what onChooseAnt() sets through
// it changes the link.
LinkStation& EditStationER::end() const { return transmitter_ != 0 ? link_->transmitter() : link_->receiver(); }

// The two rectangles of the description become the station and noise lists, and the
// position fields and arrows tell the panel of every change.
ComboBox* EditStationER::replaceByList(const char* place, const char* name, const std::vector<const char*>& labels) {
  ZamGraphic* rectangle = getObject(place);
  // Callers must test the result: without its placeholder, no list is made.
  if (rectangle == nullptr) return nullptr;
  ZamRect box;
  rectangle->boundingBox(box, nullptr);
  auto* list = new ComboBox(getDisplay(), box, "", labels.data(), std::uint16_t(labels.size()));
  list->setEditable(false);
  // The placeholder's tip (how to add a station) belongs to the list shown in its place.
  if (const auto* properties = rectangle->getNamedProperties())
    for (const ZamNamedProperty* property : *properties) delete list->setNamedProperty(property->clone());
  // The list takes the rectangle's place before the rectangle is deleted, so the panel never holds
  // a deleted gadget. The name given afterwards is the one by which the handlers find the list.
  replace(rectangle, list, false);
  delete rectangle;
  getHolder()->setObjectName(list, name);
  return list;
}

void EditStationER::buildLists() {
  std::vector<const char*> keys;
  std::vector<AppString> texts;
  // stations_ and the list's labels are filled in the same order, and onStationChosen() relies on
  // it: the item at index 3 is the station at stations_[3].
  for (const auto& entry : currentStationList().stations()) {
    stations_.push_back(*entry.second);
    texts.push_back(entry.first);
  }
  // A separate loop, run once texts has stopped growing: growth moves the strings and could leave
  // pointers taken earlier dangling.
  for (const AppString& text : texts) keys.push_back(text.c_str());
  if (ComboBox* list = replaceByList("StationNameRect", "StationName", keys)) {
    if (ZamFont* font = getDisplay()->getFont("%Courier-13-")) list->setFont(font);
    list->setNbVisibleItems(8);
    list->setCallback(
        ZamGraphicSymbols::get().genericCallback,
        [](ZamGraphic* g, ZamWord data) { callPanel(g, data, &EditStationER::onStationChosen); }, ZamToWord(this));
  }
  replaceByList("NoiseTypeRect", "NoiseType", std::vector<const char*>(std::begin(kNoiseTypes), std::end(kNoiseTypes)));
  const ZamCallbackFunction edited = [](ZamGraphic* g, ZamWord data) {
    callPanel(g, data, &EditStationER::onPositionEdited);
  };
  // The field's own callback runs when the typed value is validated; its change callback
  // at each key.
  const ZamCallbackFunction typed = [](ZamGraphic* g, ZamWord data) {
    callPanel(g, data, &EditStationER::onPositionTyped);
  };
  for (const char* name : {"Latitude", "Longitude"}) {
    onSpinChange(this, name, edited, ZamToWord(this));
    onSpinTyped(this, name, typed, ZamToWord(this));
  }
}

// For the loss method. The name table mixes "NoiseType", already a list by now, with
// "GroundTypeRect", still a rectangle, because the ground list is made only in
// setUpSignalToNoise().
void EditStationER::removeAntennaGadgets() {
  for (const char* name : kAntennaGadgets) {
    if (ZamGraphic* gadget = getObject(name)) {
      removeObject(gadget, false);
      delete gadget;
    }
  }
}

// The ground list with the loaded ground types; the ground fields change the list to
// "Autres" when typed in; then the ground leaves the panel until an ITU-R antenna shows.
void EditStationER::setUpSignalToNoise() {
  GroundChoices choices = GroundChoices::loaded();
  if (ComboBox* list = replaceByList("GroundTypeRect", "GroundType", choices.labels)) {
    groundTypes_ = std::move(choices.records);
    list->setCallback(
        ZamGraphicSymbols::get().genericCallback,
        [](ZamGraphic* g, ZamWord data) { callPanel(g, data, &EditStationER::onGroundTypeChosen); }, ZamToWord(this));
  }
  const ZamCallbackFunction other = [](ZamGraphic*, ZamWord data) {
    EditStationER* panel = ZamFromWord<EditStationER>(data);
    // Constants shown by the panel come through the same callbacks; without this test, showing a
    // listed ground type would at once turn the list to "Autres".
    if (panel->filling_) return;
    if (auto* list = object<ComboBox>(panel, "GroundType")) {
      list->setLabel(GroundChoices::kOther, true);
    }
  };
  // At each key too: a constant typed stays the end's own however the field is left.
  for (const char* name : {"Cond", "Perm"}) {
    onSpinChange(this, name, other, ZamToWord(this));
    onSpinTyped(this, name, other, ZamToWord(this));
  }
  if (ZamNumberField* field = spinField(this, "Cond")) field->setDecimalPoint('.');
  setFieldValue("Cond", 0.00001);
  // The pointers are taken while the gadgets are still in the panel and after the ground list has
  // its name; once setGroundShown(false) has removed them, getObject() no longer finds them.
  for (std::size_t i = 0; i < ground_.size(); ++i) ground_[i] = getObject(kGroundNames[i]);
  setGroundShown(false);
  // The power field and the noise list share one place in the panel's logic: the transmitter loses
  // the noise list here, the receiver the power field and its unit below.
  if (transmitter_ != 0) {
    if (ZamGraphic* noise = getObject("NoiseType")) {
      removeObject(noise, false);
      delete noise;
    }
    return;
  }
  for (const char* name : {"Puiss", "UnitPuiss"}) {
    if (ZamGraphic* gadget = getObject(name)) {
      removeObject(gadget, false);
      delete gadget;
    }
  }
  setMessage(this, "AntLabel",
             "Antenne de r\xE9"
             "ception :");
  setMessage(this, "PuissNoiseMsg",
             "Type de bruit industriel \xE0 la r\xE9"
             "ception :");
}

void EditStationER::showEnd() {
  const LinkStation& station = end();
  // The catalogue, when it holds the link's station, shows its own entry; an unnamed
  // position shows an empty list.
  const AppString key = makeSortKey(station.station(), " ");
  const StationListNode* known = key.empty() ? nullptr : currentStationList().find(key);
  showStation(known != nullptr ? *known : station.station());
  // The key is shown even when no item has that label; selectedStation() then gives -1. It is set
  // after the position, which showStation() fills in without touching the list.
  if (auto* list = object<ComboBox>(this, "StationName")) list->setLabel(key.c_str(), true);
  shown_.showFloat(this, "Elev", station.minElevation());
  if (link_->method() != kMethodLoss) {
    // Any non-zero constantGain() selects choice 1, the constant gain; 0 selects the catalogue
    // antenna. onChooseAntType() must follow, since it reads this choice back to set which gadgets
    // are sensitive.
    choose("AntType", station.constantGain() != 0 ? 1 : 0);
    onChooseAntType(nullptr);
    shown_.showInt(this, "Gain", station.gain());
    if (station.constantGain() == 0) showAntenna();
    if (transmitter_ != 0) {
      shown_.showFloat(this, "Puiss", station.power());
    } else if (auto* noise = object<ComboBox>(this, "NoiseType")) {
      const int category = station.noiseCategory();
      // Categories 0 to 3 have a text; for any other, such as 4, the list is left as it is rather
      // than reading past the table.
      if (category >= 0 && category < int(std::size(kNoiseTypes))) noise->setLabel(kNoiseTypes[category], true);
    }
  }
}

void EditStationER::showAntenna() {
  const LinkStation& station = end();
  setFittedMessage(this, "AntTypeMsg", station.antenna().type().c_str());
  setFittedMessage(this, "AntNameMsg", station.antenna().name().c_str());
  shown_.showFloat(this, "OrientAntAngle", station.alpha());
  // Only the parity counts: an orientation of 3 selects choice 1, and 2 selects choice 0.
  choose("OrientAntRef", station.orientation() % 2);
  // The lowest bit of the category marks an ITU-R antenna: 3 has it and shows the ground, 2 does
  // not and ends here. The gadgets must be back in the panel before showGround(), which finds them
  // by name.
  if ((station.antenna().category() & 1) == 0) return;
  setGroundShown(true);
  showGround();
}

// The link's ground type when the list knows it with the end's own constants, else
// "Autres", and the end's constants as they are: the kernel computes with them.
void EditStationER::showGround() {
  const LinkStation& station = end();
  if (auto* list = object<ComboBox>(this, "GroundType"))
    shownGround_.show(this, *list, groundTypes_, station.groundTypeName(), station.conductivity(),
                      station.permittivity());
}

void EditStationER::showStation(const StationListNode& station) {
  // Saved and restored rather than cleared, because load() gets here with filling_ already set and
  // needs it to stay so. Setting it keeps the new coordinates from blanking the station's name
  // through the position callbacks.
  const bool filling = filling_;
  filling_ = true;
  showAngle(this, kLatitudeField, station.getLatitude(coordinateUnit()), coordinateUnit());
  showAngle(this, kLongitudeField, station.getLongitude(coordinateUnit()), coordinateUnit());
  filling_ = filling;
}

void EditStationER::setGroundShown(bool shown) {
  // Keeps groundShown_ true to where the gadgets are, so that none is added or removed twice. Out
  // of the panel they stay alive through ground_.
  if (shown == groundShown_) return;
  groundShown_ = shown;
  for (std::size_t i = 0; i < ground_.size(); ++i) {
    if (ground_[i] == nullptr) continue;
    if (shown) {
      addObject(kGroundNames[i], ground_[i], false);
      reDrawObject(ground_[i]);
    } else {
      removeObject(ground_[i], true);
    }
  }
}

void EditStationER::onChangeLongRef(ZamGraphic*) { onPositionEdited(); }

void EditStationER::onChangeLatRef(ZamGraphic*) { onPositionEdited(); }

void EditStationER::onPositionEdited() {
  if (filling_) return;
  // The position may no longer be that of the named station, so the name goes while the
  // coordinates stay.
  if (auto* list = object<ComboBox>(this, "StationName")) list->setLabel("", true);
}

void EditStationER::onPositionTyped() {
  if (filling_) return;
  double latitude = 0.0, longitude = 0.0;
  // The name survives a key only if the fields still read as a position for which shownStation()
  // finds a station. The coordinates are used only after typedPosition() has succeeded.
  if (!typedPosition(latitude, longitude) || shownStation(latitude, longitude) == nullptr) onPositionEdited();
}

void EditStationER::onStationChosen() {
  const int index = selectedStation();
  // A text that matches no item gives -1 and leaves the coordinates alone.
  if (index >= 0) showStation(stations_[std::size_t(index)]);
}

void EditStationER::onGroundTypeChosen() {
  const int index = selectedIndex("GroundType");
  // Index 0 is "Autres", which has no constants to give, and -1 means that no item matches; both
  // leave the fields as they are.
  if (index <= 0 || std::size_t(index) >= groundTypes_.size()) return;
  // Keeps the field callbacks from turning the type just chosen into "Autres". The flag ends up
  // off, not restored, so this handler is meant for use outside load().
  filling_ = true;
  setFieldValue("Cond", groundTypes_[std::size_t(index)]->conductivity());
  setSpinInt(this, "Perm", groundTypes_[std::size_t(index)]->permittivity());
  filling_ = false;
}

// A catalogue antenna, or a constant gain: the gadgets of the other kind are insensitive.
void EditStationER::onChooseAntType(ZamGraphic*) {
  // choiceOf() also gives 0 when nothing is selected, so the catalogue antenna is the default.
  const bool catalogue = choiceOf("AntType") == 0;
  if (ZamGraphic* button = getObject("ChooseAnt")) {
    button->setSensitive(catalogue);
    reDrawObject(button);
  }
  setOrientationSensitive(catalogue);
  setSpinSensitive(this, "Gain", !catalogue);
}

void EditStationER::setOrientationSensitive(bool sensitive) {
  setSpinSensitive(this, "OrientAntAngle", sensitive);
  if (auto* selector = object<ZamSelector>(this, "OrientAntRef")) {
    selector->setSensitive(sensitive);
    for (ZamGraphic* member : selector->getObjects()) member->setSensitive(sensitive);
    reDrawObject(selector);
  }
}

void EditStationER::onChooseAnt(ZamGraphic*) {
  AntennaChooser* chooser = antennaChooser();
  if (chooser == nullptr || link_ == nullptr) return;
  Antenna chosen;
  const char* title = transmitter_ != 0 ? "S\xE9lectionnez une antenne d'\xE9mission"
                                        : "S\xE9lectionnez une antenne de r\xE9"
                                          "ception";
  // When the choice is not confirmed, neither the link nor the panel changes.
  if (!chooser->choose(panelWindow(this), title, chosen)) return;
  LinkStation& station = end();
  // Starts from a copy of the end's antenna and replaces four of its properties, so whatever else
  // the antenna holds is kept.
  Antenna antenna = station.antenna();
  antenna.setCategory(chosen.category());
  antenna.setType(chosen.type());
  antenna.setName(chosen.name());
  antenna.setOmni(chosen.omni());
  station.setAntenna(antenna);
  const bool itu = (chosen.category() & 1) != 0;
  // The ground comes back as the step shows it for an ITU-R antenna (never an empty type
  // box); held already, it keeps what the user set.
  if (itu && !groundShown_) {
    setGroundShown(true);
    filling_ = true;
    showGround();
    filling_ = false;
  }
  if (!itu) setGroundShown(false);
  // An omnidirectional antenna has no direction to set: the label says so, and the angle and its
  // reference become insensitive.
  const bool omni = chosen.omni() != 0;
  setMessage(this, "OrientAntLabel", omni ? "Omnidirectionnelle" : kOrientationLabel);
  setOrientationSensitive(!omni);
  setFittedMessage(this, "AntTypeMsg", chosen.type().c_str());
  setFittedMessage(this, "AntNameMsg", chosen.name().c_str());
}

int EditStationER::selectedStation() const { return selectedIndex("StationName"); }

// The item whose label the list shows, -1 when it shows none of them.
int EditStationER::selectedIndex(const char* listName) const {
  auto* list = object<ComboBox>(this, listName);
  if (list == nullptr) return -1;
  // The match is by text, so a label set by the panel counts like one picked by the user, and of
  // two equal items the first is returned.
  const std::string shown = list->ZamTextField::getLabel();
  for (std::uint16_t i = 0; i < list->getCount(); ++i)
    if (list->getLabel(i) != nullptr && shown == list->getLabel(i)) return i;
  return -1;
}

int EditStationER::choiceOf(const char* selector) const {
  auto* set = object<ZamSelector>(this, selector);
  // A missing selector and one without a selection both read as choice 0.
  return set != nullptr && set->getSelectedIndex() > 0 ? set->getSelectedIndex() : 0;
}

void EditStationER::choose(const char* selector, int index) {
  auto* set = object<ZamSelector>(this, selector);
  // An index outside the selector's members leaves the selection unchanged: with two members, only
  // 0 and 1 are taken.
  if (set == nullptr || index < 0 || std::size_t(index) >= set->getObjects().size()) return;
  set->setSelected(set->getObjects()[std::size_t(index)]);
  reDrawObject(set);
}

void EditStationER::setFieldValue(const char* name, double value) {
  // Does nothing when the field is not in the panel, as for "Cond" while the ground is held out.
  if (ZamNumberField* field = spinField(this, name)) {
    field->setFloatValue(value, false);
    reDrawObject(spinBox(this, name));
  }
}

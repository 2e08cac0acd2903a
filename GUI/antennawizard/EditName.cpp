/*
 * Shows an antenna's type and name for editing and writes them back on apply. The type box isn't
 * part of the generated panel: the first load puts it where a placeholder rectangle stood, and
 * later loads refill the same box. Nothing reaches the antenna before apply.
 */
#include "GUI/antennawizard/EditName.h"

#include "GUI/common/ComboBox.h"
#include "model/AntDB.h"
#include "model/Antenna.h"
#include "model/Settings.h"
#include "model/UitrAntenna.h"
#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/gadgets/fields/ZamTextField.h"

#include <string>

namespace {

// False for a null antenna too, which lets load read the category after this test alone.
bool isUitr(const Antenna* antenna) { return dynamic_cast<const UitrAntenna*>(antenna) != nullptr; }

}  // namespace

EditName::EditName(AntDB* catalogue, Antenna* antenna, ZamAbstractView* parent, const ZamRect* rect)
    : GEditName(parent, rect), catalogue_(catalogue) {
  load(antenna);
  // The wizard gives the step its page's size, which it may have been enlarged to.
  fitPanelToSize(this, "GEditName");
}

// In the rectangle's place, so that the keyboard reaches it in the panel's order.
void EditName::makeTypeBox() {
  ZamGraphic* place = getObject("AntTypeRect");
  // Used as it stands only when the panel has no placeholder; otherwise boundingBox overwrites it.
  ZamRect box{125, 18, 348, 20};
  if (place != nullptr) place->boundingBox(box, nullptr);
  types_ = new ComboBox(getDisplay(), box, "", nullptr, 0);
  if (place != nullptr) {
    // The box takes the rectangle's place first; only then is the rectangle deleted.
    replace(place, types_, false);
    delete place;
    types_->setName("AntType");
  } else {
    addObject("AntType", types_, false);
  }
}

void EditName::load(Antenna* antenna) {
  antenna_ = antenna;
  if (types_ == nullptr) makeTypeBox();
  // Emptied first, or a second load would list the catalogue's types twice.
  types_->setLabels(nullptr, 0, false);
  const std::int32_t count = catalogue_ != nullptr ? catalogue_->typeCount() : 0;
  for (std::int32_t i = 0; i < count; ++i) types_->addLabel(catalogue_->typeAt(i).c_str());
  const std::string own = antenna != nullptr ? antenna->type().c_str() : "";
  // An antenna without a type is shown with the catalogue's first one, which apply then writes
  // unless the user changes it.
  const bool first = own.empty() && types_->getCount() > 0;
  types_->setLabel(first ? types_->getLabel(std::uint16_t(0)) : own.c_str());
  const bool uitr = isUitr(antenna);
  types_->setEditable(!uitr || expertLevel() != 0);
  // An ITU-R antenna made by the user keeps the type of its model.
  types_->setSensitive(!(uitr && (antenna->category() & kAntennaCustom) != 0));
  reDrawObject(types_);
  if (auto* name = dynamic_cast<ZamTextField*>(getObject("AntName"))) {
    std::string text = antenna != nullptr ? antenna->name().c_str() : "";
    // An ITU-R antenna without a name is offered its description as one.
    if (uitr && text.empty()) text = static_cast<UitrAntenna*>(antenna)->describe().c_str();
    name->setLabel(text.c_str());
    reDrawObject(name);
  }
}

int EditName::apply(Antenna* antenna) {
  if (antenna == nullptr) return 0;
  const char* type = types_ != nullptr ? types_->getLabel() : nullptr;
  // A null label is written as an empty text, which the wizard's onTerminate then refuses.
  antenna->setType(type != nullptr ? type : "");
  auto* name = dynamic_cast<ZamTextField*>(getObject("AntName"));
  const char* text = name != nullptr ? name->getLabel() : nullptr;
  antenna->setName(text != nullptr ? text : "");
  return 0;
}

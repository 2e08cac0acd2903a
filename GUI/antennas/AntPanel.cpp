#include "GUI/antennas/AntPanel.h"

#include "GUI/common/ComboBox.h"
#include "GUI/catalogues/DatabaseErrorDialog.h"
#include "model/AntDB.h"
#include "model/Antenna.h"
#include "platform/WindowSystem.h"
#include "zamvistra/display/resources/ZamStyleNames.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/gadgets/ZamMessageLabel.h"

#include <string>

namespace {

void setComboText(ComboBox* list, const char* text) {
  list->setLabel(text);
  list->reDraw();
}

}  // namespace

AntPanel::AntPanel(AntDB* catalogue, ZamAbstractView* parent, const ZamRect* rect, bool visible)
    : GAntPanel(parent, rect, visible), catalogue_(catalogue) {
  if (auto* frame = dynamic_cast<ZamGadget*>(getObject("ParamFrame"))) frame->setActive(false);
  types_ = replaceRectangle("AntTypeRect", "AntType", typeChosen);
  names_ = replaceRectangle("AntNameRect", "AntName", nameChosen);
  // The panel file is laid out for its own size and the panel is given its page's: the
  // lists and the parameters reach across the page from the start, as after a resize.
  fitPanelToSize(this, "GAntPanel");
  addResizeCallback(resized, nullptr);
}

AntPanel::~AntPanel() = default;

// The list takes the rectangle's place with its attachments: it follows the panel's
// width as the parameters below it do.
ComboBox* AntPanel::replaceRectangle(const char* rectangle, const char* name, void (*callback)(ZamGraphic*, ZamWord)) {
  ZamRect box{0, 0, 0, 0};
  ZamGraphic* place = getObject(rectangle);
  if (place != nullptr) place->boundingBox(box, nullptr);
  auto* list = new ComboBox(getDisplay(), box, "", nullptr, 0);
  list->setEditable(false);
  list->setCallback(ZamGraphicSymbols::get().genericCallback, callback, ZamToWord(this));
  if (place == nullptr) {
    addObject(name, list, false);
    return list;
  }
  replace(place, list, false);
  delete place;
  getHolder()->setObjectName(list, name);
  return list;
}

// The notebook repaints its page area when the editor is resized, over the panel: the
// panel is drawn again whole after it, not only where it grew, and so are the views
// inside it (the parameter area's).
void AntPanel::resized(ZamView* view, const ZamRect*, void*) {
  plat::windowSystem().invalidateTree(view->getSystemView());
}

void AntPanel::typeChosen(ZamGraphic*, ZamWord panel) { ZamFromWord<AntPanel>(panel)->onTypeChanged(); }
void AntPanel::nameChosen(ZamGraphic*, ZamWord panel) { ZamFromWord<AntPanel>(panel)->onNameChanged(); }

void AntPanel::setLabels(const char* typeLabel, const char* nameLabel) {
  if (auto* label = dynamic_cast<ZamMessageLabel*>(getObject("TypeLabel"))) {
    label->setLabel(typeLabel);
    reDrawObject(label);
  }
  if (auto* label = dynamic_cast<ZamMessageLabel*>(getObject("NameLabel"))) {
    label->setLabel(nameLabel);
    reDrawObject(label);
  }
}

void AntPanel::onTypeChanged() { fillNames(nullptr); }

void AntPanel::onNameChanged() { showAntenna(loadSelected()); }

void AntPanel::setCurrentAntenna(std::unique_ptr<Antenna> antenna) {
  current_ = std::move(antenna);
  // The lists are filled from a copy of the names: the read that follows replaces it.
  fillTypes(current_.get());
}

void AntPanel::fillTypes(const Antenna* antenna) {
  types_->setLabels(nullptr, 0, false);
  for (std::int32_t i = 0; i < catalogue_->typeCount(); ++i) types_->addLabel(catalogue_->typeAt(i).c_str());
  if (antenna != nullptr)
    setComboText(types_, antenna->type().c_str());
  else
    setComboText(types_, types_->getCount() > 0 ? types_->getLabel(std::uint16_t(0)) : "");
  fillNames(antenna);
}

void AntPanel::fillNames(const Antenna* antenna) {
  names_->setLabels(nullptr, 0, false);
  const std::string type = types_->getLabel() != nullptr ? types_->getLabel() : "";
  if (type.empty()) {
    setComboText(names_, "");
  } else {
    const std::int32_t count = catalogue_->nameCount(type.c_str());
    for (std::int32_t i = 0; i < count; ++i) names_->addLabel(catalogue_->nameAt(type.c_str(), i).c_str());
    if (count == 0) {
      // A type left without names: nothing to read, the antenna shown stays.
      setComboText(names_, "");
      return;
    }
    setComboText(names_, antenna != nullptr ? antenna->name().c_str() : names_->getLabel(std::uint16_t(0)));
  }
  showAntenna(loadSelected());
}

Antenna* AntPanel::loadSelected() {
  current_.reset();
  const std::string type = types_->getLabel() != nullptr ? types_->getLabel() : "";
  const std::string name = names_->getLabel() != nullptr ? names_->getLabel() : "";
  if (type.empty() || name.empty()) return nullptr;
  int code = 0;
  current_ = catalogue_->getAntenna(type.c_str(), name.c_str(), code);
  if (code != 0) {
    current_.reset();
    DatabaseErrorDialog dialog(getDisplay(), this, code, 0, catalogue_->fileName().shown().c_str());
    dialog.moveToView(this, ZamCenter, 0, 0, true);
    dialog.get();
  }
  return current_.get();
}

/*
 * Shows a link's computation method with its values and writes them back when the step is
 * accepted. load() fills the fields and shown_ notes what was displayed; onChooseMethod() then
 * greys the fields of the other method. apply() stores the selection and, using shown_, checks and
 * writes only the edited fields of that method.
 */
#include "GUI/linkeditor/ChooseMethod.h"

#include "GUI/common/StepFields.h"
#include "model/Link.h"
#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/gadgets/ZamSelector.h"
#include "zamvistra/gadgets/ZamToggle.h"

namespace {

const char kLossMessage[] = " L'affaiblissement doit \xEAtre un entier compris entre %d et %d";
const char kSnrMessage[] = " Le signal sur bruit doit \xEAtre un entier compris entre %d et %d";
const char kBandwidthMessage[] = " La largeur de bande doit \xEAtre un entier compris entre %d et %d";

}  // namespace

ChooseMethod::ChooseMethod(ZamAbstractView* parent, const ZamRect* rect, Link* link) : GChooseMethod(parent, rect) {
  load(link);
}

void ChooseMethod::load(Link* link) {
  link_ = link;
  if (link_ != nullptr) {
    selectMethod(link_->method());
    shown_.showInt(this, "Affaiblissement", link_->maxLoss());
    shown_.showInt(this, "SignalBruit", link_->requiredSnr());
    shown_.showInt(this, "LargeurBande", link_->bandwidth());
    if (auto* reliability = dynamic_cast<ZamToggle*>(getObject("Fiabilite")))
      reliability->setState(link_->reliability() != 0);
  }
  // Called even without a link, so that the sensitivities match whatever the selector shows.
  onChooseMethod(nullptr);
}

int ChooseMethod::selectedMethod() const {
  auto* selector = dynamic_cast<ZamSelector*>(getObject("MethodSelector"));
  // The selected position is itself the method code, so this and selectMethod() agree only while
  // kMethodLoss is 0. A missing selector, or no index above 0, counts as 0.
  return selector != nullptr && selector->getSelectedIndex() > 0 ? selector->getSelectedIndex() : 0;
}

void ChooseMethod::selectMethod(int method) {
  auto* selector = dynamic_cast<ZamSelector*>(getObject("MethodSelector"));
  if (selector == nullptr) return;
  const auto& members = selector->getObjects();
  // The loss method is the first member, any other method the second.
  const std::size_t index = method == kMethodLoss ? 0 : 1;
  if (index < members.size()) selector->setSelected(members[index]);
  reDrawObject(selector);
}

void ChooseMethod::onChooseMethod(ZamGraphic*) {
  const bool loss = selectedMethod() == kMethodLoss;
  auto* reliability = dynamic_cast<ZamToggle*>(getObject("Fiabilite"));
  // Unticked before being greyed, so that the loss method does not show a reliability it cannot
  // have.
  if (loss && reliability != nullptr) reliability->setState(false);
  setSpinSensitive(this, "Affaiblissement", loss);
  setSpinSensitive(this, "SignalBruit", !loss);
  setSpinSensitive(this, "LargeurBande", !loss);
  if (reliability != nullptr) {
    reliability->setSensitive(!loss);
    reDrawObject(reliability);
  }
}

// Stops at the first refused field; what was written to the link before it stays written.
int ChooseMethod::apply() {
  if (link_ == nullptr) return 0;
  link_->setMethod(selectedMethod());
  if (link_->method() != kMethodLoss) {
    if (shown_.edited(this, "SignalBruit")) {
      bool error = false;
      // Refusal comes back through a flag, so no integer has to be reserved for it, unlike the -1
      // used for the bandwidth and the loss.
      const int snr = checkSpinInt(this, "SignalBruit", kSnrMessage, error);
      if (error) return -1;
      link_->setRequiredSnr(snr);
      // Recorded once stored, so that a second apply() does not take the same value for a new
      // edit.
      shown_.record(this, "SignalBruit");
    }
    if (shown_.edited(this, "LargeurBande")) {
      const int bandwidth = checkSpinInt(this, "LargeurBande", kBandwidthMessage, -1, true);
      if (bandwidth == -1) return -1;
      link_->setBandwidth(bandwidth);
      shown_.record(this, "LargeurBande");
    }
    auto* reliability = dynamic_cast<ZamToggle*>(getObject("Fiabilite"));
    link_->setReliability(reliability != nullptr && reliability->getState() ? 1 : 0);
    return 0;
  }
  if (shown_.edited(this, "Affaiblissement")) {
    const int loss = checkSpinInt(this, "Affaiblissement", kLossMessage, -1, true);
    if (loss == -1) return -1;
    link_->setMaxLoss(loss);
    shown_.record(this, "Affaiblissement");
  }
  // Clears a reliability the link may still hold from the other method.
  link_->setReliability(0);
  return 0;
}

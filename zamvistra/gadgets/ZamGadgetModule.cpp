/*
 * Sets up the gadget library once per process, tying each gadget class that has looks of its own
 * to the factories that make its drawing handlers. Control starts in ZamGadgetModuleInit(), which
 * brings up the graphics module and the gadget symbols before it touches a class. For each drawn
 * class it fetches the class record and enters two handler factories on it, one per look. Gadgets
 * that react to the user through a shared interactor also get that interactor entered under a
 * name. The remaining classes are only asked for their records.
 */
#include "zamvistra/gadgets/ZamGadgetModule.h"

#include "zamvistra/display/looks/ZamLFHandler.h"
#include "zamvistra/gadgets/internal/ZamArrowButton.h"
#include "zamvistra/gadgets/ZamButton.h"
#include "zamvistra/gadgets/ZamFrame.h"
#include "zamvistra/gadgets/ZamGadget.h"
#include "zamvistra/gadgets/ZamGadgetContainerRectangle.h"
#include "zamvistra/gadgets/ZamManagerRectangle.h"
#include "zamvistra/gadgets/ZamMessageLabel.h"
#include "zamvistra/gadgets/notebook/ZamNotebook.h"
#include "zamvistra/gadgets/fields/ZamNumberField.h"
#include "zamvistra/gadgets/fields/ZamTextField.h"
#include "zamvistra/gadgets/fields/ZamTextFieldInteractor.h"
#include "zamvistra/gadgets/ZamToggle.h"
#include "zamvistra/gadgets/looks/ZamWin95ToggleLFHandler.h"
#include "zamvistra/gadgets/looks/ZamWin95ArrowButtonLFHandler.h"
#include "zamvistra/gadgets/looks/ZamWin95NotebookLFHandler.h"
#include "zamvistra/gadgets/looks/ZamWin95TextFieldLFHandler.h"
#include "zamvistra/gadgets/ZamScrollBar.h"
#include "zamvistra/gadgets/ZamSlider.h"
#include "zamvistra/gadgets/internal/ZamSliderInteractor.h"
#include "zamvistra/gadgets/looks/ZamSliderLFHandler.h"
#include "zamvistra/gadgets/fields/ZamSpinBox.h"
#include "zamvistra/gadgets/looks/ZamWin95SpinBoxLFHandler.h"
#include "zamvistra/gadgets/looks/ZamWindowsSpinBoxLFHandler.h"
#include "zamvistra/gadgets/lists/ZamScrolledStringList.h"
#include "zamvistra/gadgets/internal/ZamScrolledStringListInteractor.h"
#include "zamvistra/gadgets/ZamSelector.h"
#include "zamvistra/gadgets/internal/ZamSelectorInteractor.h"
#include "zamvistra/gadgets/lists/ZamStringList.h"
#include "zamvistra/gadgets/looks/ZamWin95ScrolledStringListLFHandler.h"
#include "zamvistra/gadgets/looks/ZamWindowsScrolledStringListLFHandler.h"
#include "zamvistra/gadgets/internal/ZamStringListInteractor.h"
#include "zamvistra/gadgets/looks/ZamWin95StringListLFHandler.h"
#include "zamvistra/gadgets/looks/ZamWindowsStringListLFHandler.h"
#include "zamvistra/gadgets/ZamToolTip.h"
#include "zamvistra/gadgets/looks/ZamWin95ButtonLFHandler.h"
#include "zamvistra/gadgets/looks/ZamWin95FrameLFHandler.h"
#include "zamvistra/gadgets/looks/ZamWin95MessageLabelLFHandler.h"
#include "zamvistra/gadgets/looks/ZamWin95ScrollBarLFHandler.h"
#include "zamvistra/gadgets/looks/ZamWindowsButtonLFHandler.h"
#include "zamvistra/gadgets/looks/ZamWindowsFrameLFHandler.h"
#include "zamvistra/gadgets/looks/ZamWindowsMessageLabelLFHandler.h"
#include "zamvistra/gadgets/looks/ZamWindowsScrollBarLFHandler.h"
#include "zamvistra/gadgets/looks/ZamWin95GadgetLFHandler.h"
#include "zamvistra/gadgets/looks/ZamWindowsGadgetLFHandler.h"
#include "zamvistra/graphics/ZamGraphic.h"
#include "zamvistra/graphics/interactors/ZamViewInteractor.h"

namespace {

// The first factory goes in under look 1 and the second under look 2. Both parameters have the
// same type, so two swapped arguments still compile and give the class the wrong look under each
// number.
void registerLooks(ZamClassInfo* record, ZamLFHandlerFactory windows, ZamLFHandlerFactory win95) {
  ZamRegisterLFHandlerFactory(record, 1, windows);
  ZamRegisterLFHandlerFactory(record, 2, win95);
}

}  // namespace

// Can be called any number of times: the static's initializer runs on the first call and later
// calls fall through. A call from another thread during that run waits for it to end. Nothing
// called inside the lambda may call this function again on the same thread, since re-entering the
// initialization of a static is undefined.
void ZamGadgetModuleInit() {
  static const bool done = [] {
    ZamGraphicModuleInit();
    ZamGadgetSymbols::get();
    // A class record that names a parent asks for it through the parent's classInfo(), as the
    // message label and the scroll bar do with ZamGadget. The parent's record therefore exists
    // first even if these lines are reordered.
    registerLooks(ZamGadget::classInfo(), ZamWindowsGadgetLFHandler::make, ZamWin95GadgetLFHandler::make);
    registerLooks(ZamMessageLabel::classInfo(), ZamWindowsMessageLabelLFHandler::make,
                  ZamWin95MessageLabelLFHandler::make);
    registerLooks(ZamFrame::classInfo(), ZamWindowsFrameLFHandler::make, ZamWin95FrameLFHandler::make);
    registerLooks(ZamButton::classInfo(), ZamWindowsButtonLFHandler::make, ZamWin95ButtonLFHandler::make);
    registerLooks(ZamSpinBox::classInfo(), ZamWindowsSpinBoxLFHandler::make, ZamWin95SpinBoxLFHandler::make);
    registerLooks(ZamTextField::classInfo(), ZamWindowsTextFieldLFHandler::make, ZamWin95TextFieldLFHandler::make);
    // Called for its effect alone, the result being dropped. No look pair is entered for this
    // class here.
    ZamNumberField::classInfo();
    registerLooks(ZamNotebook::classInfo(), ZamWindowsNotebookLFHandler::make, ZamWin95NotebookLFHandler::make);
    registerLooks(ZamArrowButton::classInfo(), ZamWindowsArrowButtonLFHandler::make,
                  ZamWin95ArrowButtonLFHandler::make);
    registerLooks(ZamToggle::classInfo(), ZamWindowsToggleLFHandler::make, ZamWin95ToggleLFHandler::make);
    // The function itself is handed over, not its result, so no interactor is asked for at this
    // point. The string is the key, so it must match the name used to look the interactor up.
    ZamRegisterViewInteractor("TextField", ZamTextFieldInteractor::instance);
    registerLooks(ZamScrollBar::classInfo(), ZamWindowsScrollBarLFHandler::make, ZamWin95ScrollBarLFHandler::make);
    // One handler draws the slider in both looks, so the same factory is given twice and looks 1
    // and 2 both find an entry.
    registerLooks(ZamSlider::classInfo(), ZamSliderLFHandler::make, ZamSliderLFHandler::make);
    ZamRegisterViewInteractor("Slider", ZamSliderInteractor::instance);
    // These calls also drop their results. ZamManagerRectangle's record is built on the first such
    // call, with ZamViewRectangle's as its parent.
    ZamViewRectangle::classInfo();
    ZamManagerRectangle::classInfo();
    ZamContainerRectangle::classInfo();
    ZamGadgetContainerRectangle::classInfo();
    ZamToolTip::classInfo();
    registerLooks(ZamStringList::classInfo(), ZamWindowsStringListLFHandler::make, ZamWin95StringListLFHandler::make);
    ZamRegisterViewInteractor("StringList", ZamStringListInteractor::instance);
    registerLooks(ZamScrolledStringList::classInfo(), ZamWindowsScrolledStringListLFHandler::make,
                  ZamWin95ScrolledStringListLFHandler::make);
    ZamRegisterViewInteractor("ScrolledStringList", ZamScrolledStringListInteractor::instance);
    ZamSelector::classInfo();
    ZamRegisterViewInteractor("Selector", ZamSelectorInteractor::instance);
    // The value only gives the static something to hold; what matters is that the lambda has run.
    return true;
  }();
  (void)done;
}

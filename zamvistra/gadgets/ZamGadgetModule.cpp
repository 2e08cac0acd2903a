#include "zamvistra/gadgets/ZamGadgetModule.h"

#include "zamvistra/display/looks/ZamLFHandler.h"
#include "zamvistra/gadgets/ZamArrowButton.h"
#include "zamvistra/gadgets/ZamButton.h"
#include "zamvistra/gadgets/ZamFrame.h"
#include "zamvistra/gadgets/ZamGadget.h"
#include "zamvistra/gadgets/ZamGadgetContainerRectangle.h"
#include "zamvistra/gadgets/ZamManagerRectangle.h"
#include "zamvistra/gadgets/ZamMessageLabel.h"
#include "zamvistra/gadgets/ZamNotebook.h"
#include "zamvistra/gadgets/ZamNumberField.h"
#include "zamvistra/gadgets/ZamTextField.h"
#include "zamvistra/gadgets/ZamTextFieldInteractor.h"
#include "zamvistra/gadgets/ZamToggle.h"
#include "zamvistra/gadgets/ZamWin95ToggleLFHandler.h"
#include "zamvistra/gadgets/ZamWin95ArrowButtonLFHandler.h"
#include "zamvistra/gadgets/ZamWin95NotebookLFHandler.h"
#include "zamvistra/gadgets/ZamWin95TextFieldLFHandler.h"
#include "zamvistra/gadgets/ZamScrollBar.h"
#include "zamvistra/gadgets/ZamSlider.h"
#include "zamvistra/gadgets/ZamSliderInteractor.h"
#include "zamvistra/gadgets/ZamSliderLFHandler.h"
#include "zamvistra/gadgets/ZamSpinBox.h"
#include "zamvistra/gadgets/ZamWin95SpinBoxLFHandler.h"
#include "zamvistra/gadgets/ZamWindowsSpinBoxLFHandler.h"
#include "zamvistra/gadgets/ZamScrolledStringList.h"
#include "zamvistra/gadgets/ZamScrolledStringListInteractor.h"
#include "zamvistra/gadgets/ZamSelector.h"
#include "zamvistra/gadgets/ZamSelectorInteractor.h"
#include "zamvistra/gadgets/ZamStringList.h"
#include "zamvistra/gadgets/ZamWin95ScrolledStringListLFHandler.h"
#include "zamvistra/gadgets/ZamWindowsScrolledStringListLFHandler.h"
#include "zamvistra/gadgets/ZamStringListInteractor.h"
#include "zamvistra/gadgets/ZamWin95StringListLFHandler.h"
#include "zamvistra/gadgets/ZamWindowsStringListLFHandler.h"
#include "zamvistra/gadgets/ZamToolTip.h"
#include "zamvistra/gadgets/ZamWin95ButtonLFHandler.h"
#include "zamvistra/gadgets/ZamWin95FrameLFHandler.h"
#include "zamvistra/gadgets/ZamWin95MessageLabelLFHandler.h"
#include "zamvistra/gadgets/ZamWin95ScrollBarLFHandler.h"
#include "zamvistra/gadgets/ZamWindowsButtonLFHandler.h"
#include "zamvistra/gadgets/ZamWindowsFrameLFHandler.h"
#include "zamvistra/gadgets/ZamWindowsMessageLabelLFHandler.h"
#include "zamvistra/gadgets/ZamWindowsScrollBarLFHandler.h"
#include "zamvistra/gadgets/ZamWin95GadgetLFHandler.h"
#include "zamvistra/gadgets/ZamWindowsGadgetLFHandler.h"
#include "zamvistra/graphics/ZamGraphic.h"
#include "zamvistra/graphics/interactors/ZamViewInteractor.h"

namespace {

void registerLooks(ZamClassInfo* record, ZamLFHandlerFactory windows, ZamLFHandlerFactory win95) {
  ZamRegisterLFHandlerFactory(record, 1, windows);
  ZamRegisterLFHandlerFactory(record, 2, win95);
}

}  // namespace

void ZamGadgetModuleInit() {
  static const bool done = [] {
    ZamGraphicModuleInit();
    ZamGadgetSymbols::get();
    registerLooks(ZamGadget::classInfo(), ZamWindowsGadgetLFHandler::make, ZamWin95GadgetLFHandler::make);
    registerLooks(ZamMessageLabel::classInfo(), ZamWindowsMessageLabelLFHandler::make,
                  ZamWin95MessageLabelLFHandler::make);
    registerLooks(ZamFrame::classInfo(), ZamWindowsFrameLFHandler::make, ZamWin95FrameLFHandler::make);
    registerLooks(ZamButton::classInfo(), ZamWindowsButtonLFHandler::make, ZamWin95ButtonLFHandler::make);
    registerLooks(ZamSpinBox::classInfo(), ZamWindowsSpinBoxLFHandler::make, ZamWin95SpinBoxLFHandler::make);
    registerLooks(ZamTextField::classInfo(), ZamWindowsTextFieldLFHandler::make, ZamWin95TextFieldLFHandler::make);
    ZamNumberField::classInfo();
    registerLooks(ZamNotebook::classInfo(), ZamWindowsNotebookLFHandler::make, ZamWin95NotebookLFHandler::make);
    registerLooks(ZamArrowButton::classInfo(), ZamWindowsArrowButtonLFHandler::make,
                  ZamWin95ArrowButtonLFHandler::make);
    registerLooks(ZamToggle::classInfo(), ZamWindowsToggleLFHandler::make, ZamWin95ToggleLFHandler::make);
    ZamRegisterViewInteractor("TextField", ZamTextFieldInteractor::instance);
    registerLooks(ZamScrollBar::classInfo(), ZamWindowsScrollBarLFHandler::make, ZamWin95ScrollBarLFHandler::make);
    registerLooks(ZamSlider::classInfo(), ZamSliderLFHandler::make, ZamSliderLFHandler::make);
    ZamRegisterViewInteractor("Slider", ZamSliderInteractor::instance);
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
    return true;
  }();
  (void)done;
}

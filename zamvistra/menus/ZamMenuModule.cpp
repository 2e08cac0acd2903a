/*
 * Registers what the menu classes need before use: class records, the open-menu symbol, look
 * handler factories, the "Popup" interactor and the item change hook. The gadget module is
 * initialised first. Then each menu class gets a factory under number 1 for the Windows handler
 * and one under number 2 for the Win95 handler. Popup menus later fetch their renderer from the
 * display by the same class record.
 */
#include "zamvistra/menus/ZamMenuModule.h"

#include "zamvistra/display/looks/ZamLFHandler.h"
#include "zamvistra/gadgets/ZamGadgetModule.h"
#include "zamvistra/menus/ZamAbstractMenu.h"
#include "zamvistra/menus/ZamMenuItem.h"
#include "zamvistra/menus/internal/ZamComboBox.h"
#include "zamvistra/menus/internal/ZamFileSelectorField.h"
#include "zamvistra/menus/ZamMenuBar.h"
#include "zamvistra/menus/internal/ZamMenuItemArrayType.h"
#include "zamvistra/menus/internal/ZamOptionMenu.h"
#include "zamvistra/menus/internal/ZamPopupInteractor.h"
#include "zamvistra/menus/ZamPopupMenu.h"
#include "zamvistra/menus/dropdowns/ZamScrolledComboBox.h"
#include "zamvistra/menus/looks/ZamWin95ComboBoxLFHandler.h"
#include "zamvistra/menus/looks/ZamWin95MenuBarLFHandler.h"
#include "zamvistra/menus/looks/ZamWin95MenuItemLFHandler.h"
#include "zamvistra/menus/looks/ZamWin95MenuLFHandler.h"
#include "zamvistra/menus/looks/ZamWin95OptionMenuLFHandler.h"
#include "zamvistra/menus/looks/ZamWindowsComboBoxLFHandler.h"
#include "zamvistra/menus/looks/ZamWindowsMenuBarLFHandler.h"
#include "zamvistra/menus/looks/ZamWindowsMenuItemLFHandler.h"
#include "zamvistra/menus/looks/ZamWindowsMenuLFHandler.h"
#include "zamvistra/menus/looks/ZamWindowsOptionMenuLFHandler.h"

// The initialiser of the local static runs on the first call only, so later calls cost a check and
// register nothing twice. Nothing called from the lambda may call this function again, since
// re-entering a static's initialisation is undefined.
void ZamMenuModuleInit() {
  static const bool done = [] {
    ZamGadgetModuleInit();
    ZamMenuItem::classInfo();
    ZamMenuItemArrayType::get();
    ZamRegisterLFHandlerFactory(ZamAbstractMenu::classInfo(), 1, ZamWindowsMenuLFHandler::make);
    ZamRegisterLFHandlerFactory(ZamAbstractMenu::classInfo(), 2, ZamWin95MenuLFHandler::make);
    ZamOpenMenuSymbol();
    // ZamPopupMenu::renderer() casts the handler found here to ZamWindowsMenuItemLFHandler; a
    // factory yielding another type would leave popup menus unmeasured and undrawn.
    ZamRegisterLFHandlerFactory(ZamPopupMenu::classInfo(), 1, ZamWindowsMenuItemLFHandler::make);
    ZamRegisterLFHandlerFactory(ZamPopupMenu::classInfo(), 2, ZamWin95MenuItemLFHandler::make);
    // The name must equal what ZamPopupMenu::getDefaultInteractor() returns.
    ZamRegisterViewInteractor("Popup", ZamPopupInteractor::instance);
    ZamMenuItem::setChangeHook(ZamPopupMenu::syncTearOffMenus);
    ZamRegisterLFHandlerFactory(ZamMenuBar::classInfo(), 1, ZamWindowsMenuBarLFHandler::make);
    ZamRegisterLFHandlerFactory(ZamMenuBar::classInfo(), 2, ZamWin95MenuBarLFHandler::make);
    ZamRegisterLFHandlerFactory(ZamOptionMenu::classInfo(), 1, ZamWindowsOptionMenuLFHandler::make);
    ZamRegisterLFHandlerFactory(ZamOptionMenu::classInfo(), 2, ZamWin95OptionMenuLFHandler::make);
    ZamRegisterLFHandlerFactory(ZamComboBox::classInfo(), 1, ZamWindowsComboBoxLFHandler::make);
    ZamRegisterLFHandlerFactory(ZamComboBox::classInfo(), 2, ZamWin95ComboBoxLFHandler::make);
    ZamScrolledComboBox::classInfo();
    ZamFileSelectorField::classInfo();
    return true;
  }();
  (void)done;
}

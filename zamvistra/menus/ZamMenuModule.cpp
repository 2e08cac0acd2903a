#include "zamvistra/menus/ZamMenuModule.h"

#include "zamvistra/display/ZamLFHandler.h"
#include "zamvistra/gadgets/ZamGadgetModule.h"
#include "zamvistra/menus/ZamAbstractMenu.h"
#include "zamvistra/menus/ZamMenuItem.h"
#include "zamvistra/menus/ZamComboBox.h"
#include "zamvistra/menus/ZamFileSelectorField.h"
#include "zamvistra/menus/ZamMenuBar.h"
#include "zamvistra/menus/ZamMenuItemArrayType.h"
#include "zamvistra/menus/ZamOptionMenu.h"
#include "zamvistra/menus/ZamPopupInteractor.h"
#include "zamvistra/menus/ZamPopupMenu.h"
#include "zamvistra/menus/ZamScrolledComboBox.h"
#include "zamvistra/menus/ZamWin95ComboBoxLFHandler.h"
#include "zamvistra/menus/ZamWin95MenuBarLFHandler.h"
#include "zamvistra/menus/ZamWin95MenuItemLFHandler.h"
#include "zamvistra/menus/ZamWin95MenuLFHandler.h"
#include "zamvistra/menus/ZamWin95OptionMenuLFHandler.h"
#include "zamvistra/menus/ZamWindowsComboBoxLFHandler.h"
#include "zamvistra/menus/ZamWindowsMenuBarLFHandler.h"
#include "zamvistra/menus/ZamWindowsMenuItemLFHandler.h"
#include "zamvistra/menus/ZamWindowsMenuLFHandler.h"
#include "zamvistra/menus/ZamWindowsOptionMenuLFHandler.h"

void ZamMenuModuleInit() {
  static const bool done = [] {
    ZamGadgetModuleInit();
    ZamMenuItem::classInfo();
    ZamMenuItemArrayType::get();
    ZamRegisterLFHandlerFactory(ZamAbstractMenu::classInfo(), 1, ZamWindowsMenuLFHandler::make);
    ZamRegisterLFHandlerFactory(ZamAbstractMenu::classInfo(), 2, ZamWin95MenuLFHandler::make);
    ZamOpenMenuSymbol();
    ZamRegisterLFHandlerFactory(ZamPopupMenu::classInfo(), 1, ZamWindowsMenuItemLFHandler::make);
    ZamRegisterLFHandlerFactory(ZamPopupMenu::classInfo(), 2, ZamWin95MenuItemLFHandler::make);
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

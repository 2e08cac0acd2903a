/*
 * Expands the callback lists into one table of panels and looks entries up by class name. The
 * generated panels get their default sizes here, while their handlers come from the same lists
 * through other macros. Lookup is a linear scan over the few entries.
 */
#include "GUI/generated/PanelTable.h"

#include <cstring>

// The trailing comma separates the names within the braces; an empty list simply leaves an empty
// vector.
#define HLV_CALLBACK_NAME(name, kind) #name,
#define HLV_PANEL(className, kind, width, height, LIST)                     \
  PanelEntry {                                                              \
#className, PanelKind::kind, width, height, { LIST(HLV_CALLBACK_NAME) } \
  }

const std::vector<PanelEntry>& panelTable() {
  // Built once, on the first call, and constant afterwards, so the entry pointers that
  // findPanelEntry() returns stay valid while the program runs.
  static const std::vector<PanelEntry> table = {
      HLV_PANEL(GMainPanel, topLevel, 787, 531, HLV_GMAINPANEL_CALLBACKS),
      HLV_PANEL(GAboutDlg, dialog, 380, 215, HLV_GABOUTDLG_CALLBACKS),
      HLV_PANEL(GChartPanel, topLevel, 757, 405, HLV_GCHARTPANEL_CALLBACKS),
      HLV_PANEL(GPrintMainPanel, topLevel, 731, 819, HLV_GPRINTMAINPANEL_CALLBACKS),
      HLV_PANEL(GPrintChartPanel, topLevel, 744, 626, HLV_GPRINTCHARTPANEL_CALLBACKS),
      HLV_PANEL(GProgress, dialog, 291, 180, HLV_GPROGRESS_CALLBACKS),
      HLV_PANEL(GEditStationDlg, dialog, 487, 348, HLV_GEDITSTATIONDLG_CALLBACKS),
      HLV_PANEL(GEditIR5Dlg, dialog, 389, 293, HLV_GEDITIR5DLG_CALLBACKS),
      HLV_PANEL(GAntenneEditor, dialog, 615, 482, HLV_GANTENNEEDITOR_CALLBACKS),
      HLV_PANEL(GEditDlg, dialog, 526, 334, HLV_GEDITDLG_CALLBACKS),
      HLV_PANEL(GChooseMethod, embedded, 468, 236, HLV_GCHOOSEMETHOD_CALLBACKS),
      HLV_PANEL(GEditPropagParam, embedded, 408, 136, HLV_GEDITPROPAGPARAM_CALLBACKS),
      HLV_PANEL(GEditStationER, embedded, 506, 257, HLV_GEDITSTATIONER_CALLBACKS),
      HLV_PANEL(GEditScenarioName, embedded, 489, 204, HLV_GEDITSCENARIONAME_CALLBACKS),
      HLV_PANEL(GEditFreq, embedded, 494, 258, HLV_GEDITFREQ_CALLBACKS),
      HLV_PANEL(GChooseModel, embedded, 272, 91, HLV_GCHOOSEMODEL_CALLBACKS),
      HLV_PANEL(GEditName, embedded, 481, 74, HLV_GEDITNAME_CALLBACKS),
      HLV_PANEL(GACParams, embedded, 458, 119, HLV_GACPARAMS_CALLBACKS),
      HLV_PANEL(GAntPanel, embedded, 474, 356, HLV_GANTPANEL_CALLBACKS),
  };
  return table;
}

const PanelEntry* findPanelEntry(const char* className) {
  for (const PanelEntry& entry : panelTable()) {
    // Names are compared by text, since equal literals from different sources may have different
    // addresses. A null name matches no entry.
    if (className != nullptr && std::strcmp(entry.className, className) == 0) return &entry;
  }
  return nullptr;
}

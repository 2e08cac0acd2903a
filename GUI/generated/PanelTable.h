#pragma once
// The one table of the program's panels: for each generated base, its kind, its default
// size and its callbacks in registration (and handler) order. The generated classes, the
// panel lint and the tests all read their names, sizes and orders from here, so they
// cannot drift apart.
//
// Each callback list is an X-macro: X(callback name, default handler kind). The kinds:
//   print    the default message " %s : <callback> method ..." (ZamPrint);
//   refresh  the panel refreshes its results table (refreshTable);
//   help     the help page of the window opens when the window names one (helpPageName),
//            else the default message.

#include <cstddef>
#include <vector>

// clang-format off
#define HLV_GMAINPANEL_CALLBACKS(X) \
  X(onSummary, print) \
  X(onEditName, print) \
  X(onPrint, print) \
  X(onEditAnt, print) \
  X(onEditE, print) \
  X(onShowChart, print) \
  X(onLoadScenario, print) \
  X(onEditIR5, print) \
  X(onDeleteScenario, print) \
  X(onQuit, print) \
  X(onChangePalette, print) \
  X(onNewScenario, print) \
  X(onCloseScenario, print) \
  X(onEditR, print) \
  X(onSaveScenarioAs, print) \
  X(onHelp, print) \
  X(onEditFreq, print) \
  X(onAbout, print) \
  X(onEditMethod, print) \
  X(onEditParam, print) \
  X(onSaveScenario, print) \
  X(onChangeUnit, print) \
  X(onEditScenario, print) \
  X(onEditStation, print) \
  X(onCalculate, print)
#define HLV_GABOUTDLG_CALLBACKS(X) \
  X(onClose, print)
#define HLV_GCHARTPANEL_CALLBACKS(X) \
  X(onClose, print) \
  X(onChangeEvolution, print) \
  X(onHelp, print) \
  X(onSelectProba, refresh) \
  X(onPrint, print) \
  X(onSelectFreqHour, refresh)
#define HLV_GPRINTMAINPANEL_CALLBACKS(X)
#define HLV_GPRINTCHARTPANEL_CALLBACKS(X)
#define HLV_GPROGRESS_CALLBACKS(X) \
  X(onCancel, print)
#define HLV_GEDITSTATIONDLG_CALLBACKS(X) \
  X(onApply, print) \
  X(onDelete, print) \
  X(onAdd, print) \
  X(onCancel, print) \
  X(onModify, print) \
  X(onHelp, print)
#define HLV_GEDITIR5DLG_CALLBACKS(X) \
  X(onApply, print) \
  X(onDelete, print) \
  X(onAdd, print) \
  X(onCancel, print) \
  X(onModify, print) \
  X(onHelp, print) \
  X(onChangeIR5Type, print)
#define HLV_GANTENNEEDITOR_CALLBACKS(X) \
  X(onModifyAnt, print) \
  X(onApply, print) \
  X(onAddAnt, print) \
  X(onCancel, print) \
  X(onDeleteAnt, print) \
  X(onHelp, print) \
  X(onSelAntClass, print)
#define HLV_GEDITDLG_CALLBACKS(X) \
  X(onTerminate, print) \
  X(onNext, print) \
  X(onPrev, print) \
  X(onHelp, help) \
  X(onCalculate, print) \
  X(onCancel, print)
#define HLV_GCHOOSEMETHOD_CALLBACKS(X) \
  X(onChooseMethod, print)
#define HLV_GEDITPROPAGPARAM_CALLBACKS(X) \
  X(onUseBrakIR5, print) \
  X(on24Hours, print)
#define HLV_GEDITSTATIONER_CALLBACKS(X) \
  X(onChangeLongRef, print) \
  X(onChooseAntType, print) \
  X(onChangeLatRef, print) \
  X(onChooseAnt, print)
#define HLV_GEDITSCENARIONAME_CALLBACKS(X) \
  X(onSelectGround, print)
#define HLV_GEDITFREQ_CALLBACKS(X) \
  X(onExport, print) \
  X(onImport, print) \
  X(onCleanAll, print) \
  X(onFill, print)
#define HLV_GCHOOSEMODEL_CALLBACKS(X)
#define HLV_GEDITNAME_CALLBACKS(X)
#define HLV_GACPARAMS_CALLBACKS(X) \
  X(onAntOmni, print)
#define HLV_GANTPANEL_CALLBACKS(X)
// clang-format on

// The toolkit base of a generated panel.
enum class PanelKind {
  topLevel,  // a gadget container window of its own
  embedded,  // a gadget container inside a parent view (a step or a page)
  dialog,    // a dialog
};

struct PanelEntry {
  const char* className;
  PanelKind kind;
  int width;  // the default size, used when no rectangle is given
  int height;
  std::vector<const char*> callbacks;  // in registration order
};

// Every generated base, in the table's order.
const std::vector<PanelEntry>& panelTable();

// The entry of a generated base by class name, or none.
const PanelEntry* findPanelEntry(const char* className);

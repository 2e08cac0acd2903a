#pragma once
// The main window. Made before anything is shown: its construction reads the settings
// and the catalogues behind the splash, then sets up the curve area, the legend and the
// summary. It holds the one current link, shows its summary and its probability curves,
// and carries every menu entry and toolbar button of the program.

#include "GUI/generated/GMainPanel.h"
#include "model/FilePath.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class ChartPanel;
class CurveCursor;
class CurveViewHook;
class Link;
class Progress;
class ZamBitmap;
class ZamCursor;
class ZamGadget;
class ZamManager;
class ZamManagerRectangle;
class ZamMenuItem;
class ZamPalette;
class ZamRectangularScale;

class MainPanel : public GMainPanel {
 public:
  MainPanel(ZamDisplay* display, const char* name, const char* title, const ZamRect* rect, bool accelerators = false,
            bool visible = false, std::uint32_t windowFlags = 0, plat::WindowHandle owner = 0);
  ~MainPanel() override;

  // Copies the current link into the summary, applies the enabling rule and redraws the
  // curves. Run after every change of the current link.
  virtual void refresh();

  Link* getLink() const { return link_.get(); }
  // Makes the link the current one (none: no link) and refreshes.
  void setLink(std::unique_ptr<Link> link);
  // Reads a link file as the current link, the file becoming the window's; false when
  // the file cannot be read (the current link then stays).
  bool openLinkFile(const std::string& path, int* error = nullptr);
  // Why a link file could not be read, from the error openLinkFile gave and errno after
  // it: the words the Open box says after "n'a pas pu \xEAtre lu : ".
  static std::string readErrorReason(int error, int savedErrno);
  const FilePath& linkFile() const { return linkFile_; }
  // Runs the kernel on the current link behind the progress dialog, modal unless
  // runDialog is given to run it (a screen that cannot wait for events pumps them
  // itself); true when the kernel answered with results, which the window then shows.
  bool calculate(const std::function<void(Progress&)>& runDialog = {});
  bool isModified() const { return modified_; }
  // Set when the link changed since it was read or written (the editors, a calculation).
  void setModified(bool modified) { modified_ = modified; }

  // The link's file life cycle.
  void onLoadScenario(ZamGraphic* graphic) override;
  void onSaveScenario(ZamGraphic* graphic) override;
  void onSaveScenarioAs(ZamGraphic* graphic) override;
  void onCloseScenario(ZamGraphic* graphic) override;
  void onDeleteScenario(ZamGraphic* graphic) override;
  // The station and IR5 catalogue editors.
  void onEditStation(ZamGraphic* graphic) override;
  void onEditIR5(ZamGraphic* graphic) override;
  // Shows the results window when it is hidden, hides it when it is shown.
  void onShowChart(ZamGraphic* graphic) override;
  ChartPanel* resultsPanel() const { return resultsPanel_.get(); }
  // The link checked against the catalogues, then calculated (MainPanelCalculate.cpp).
  void onCalculate(ZamGraphic* graphic) override;
  // Quit, the coordinate unit, help and about (MainPanelCommands.cpp).
  void onQuit(ZamGraphic* graphic) override;
  void onChangeUnit(ZamGraphic* graphic) override;
  void onHelp(ZamGraphic* graphic) override;
  void onSummary(ZamGraphic* graphic) override;
  void onAbout(ZamGraphic* graphic) override;
  // The antenna catalogue editor.
  void onEditAnt(ZamGraphic* graphic) override;
  // Prints the summary page of the link with its curves (MainPanelPrint.cpp).
  void onPrint(ZamGraphic* graphic) override;
  // The default palette back, after a question (MainPanelColours.cpp).
  void onChangePalette(ZamGraphic* graphic) override;
  // Legend square index (0..7) in a colour chosen in the colour chooser.
  void changeLegendColour(int index);

  // The link editor, on a copy of the link that replaces it only when accepted
  // (MainPanelEdit.cpp): a new link, or the current one at the step of the entry.
  void onNewScenario(ZamGraphic* graphic) override;
  void onEditScenario(ZamGraphic* graphic) override;
  void onEditMethod(ZamGraphic* graphic) override;
  void onEditParam(ZamGraphic* graphic) override;
  void onEditE(ZamGraphic* graphic) override;
  void onEditR(ZamGraphic* graphic) override;
  void onEditName(ZamGraphic* graphic) override;
  void onEditFreq(ZamGraphic* graphic) override;

  // The curve area and what the tests look at in it.
  ZamManagerRectangle* curveRectangle() const { return curveRectangle_; }
  ZamManager* curveManager() const;
  // The colour palette of legend square i (0..7).
  ZamPalette* legendPalette(int index) const;
  // Redraws the probability curves of the current link.
  void redrawCurves();
  // The parts laid out again for the window's new size; the scales along the curve area
  // (MainPanelLayout.cpp).
  void viewResized(const ZamRect& rect) override;

 protected:
  // Runs once the panel file is read and the callbacks bound.
  void initialize();

 private:
  void setUpWindow();
  void setUpAccelerators();
  void setUpCurveArea();
  void setUpCursor();
  // The curve area and the legend follow the window made larger than its least size
  // (MainPanelLayout.cpp).
  void followWindowSize();
  // Keeps where each scale stands against the curve area at the least size; places the
  // scales so again for the area's present box.
  void anchorScales();
  void placeScales();
  void setUpSummaryFields();
  void setUpUnitMenu();
  void setUpLegendColours();
  // The bands of legend square index (1..7) in its colour.
  void recolourCurves(int index);

  // The summary's parts (refresh).
  void showSummary();
  void showMethodGadget(ZamGadget* gadget, const char* name, bool shown);
  void applyEnablingRule();
  ZamMenuItem* menuItem(const char* label) const;
  ZamBitmap* bitmap(const char* name);
  static void frameClicked(ZamContainer* container, ZamEvent& event, void* argument);
  static int windowClosed(ZamView* view, void* argument);

  // The file commands' parts (MainPanelFile.cpp). Save and save as answer true when the
  // link was written.
  bool askToSave(const char* question);
  bool saveLink();
  bool saveLinkAs();
  bool writeLink(const FilePath& file, const AppString* newName);
  std::string chooseLinkFile(const char* title, int mode, const std::string& preset);
  std::string offeredBaseName() const;
  void closeLink();
  // The save question of new, open and close.
  bool askToSaveLink();
  // The editor's parts (MainPanelEdit.cpp).
  void editLink(int step);
  // Takes the edited link when the editor accepted it; true then.
  bool acceptEditedLink(std::unique_ptr<Link>& edited, int result);
  void showFileTitle();
  void writeExpertInput() const;

  // The results window's parts (MainPanelResults.cpp).
  void setUpResultsPanel();
  void showResults();
  // Beside the main window when the screen has room for both.
  void placeResultsBesideCurves();
  // Shown, but in part or whole under the main window.
  bool resultsUnderMain() const;

  std::unique_ptr<Link> link_;
  FilePath linkFile_;
  bool modified_ = false;
  ZamManagerRectangle* curveRectangle_ = nullptr;
  // A scale's origin from the curve area's nearer sides, and its length beyond the side
  // it runs along.
  struct ScaleAnchor {
    ZamRectangularScale* scale = nullptr;
    bool fromRight = false, fromBottom = false;
    std::int64_t dx = 0, dy = 0, beyondSide = 0;
  };
  std::vector<ScaleAnchor> scaleAnchors_;
  std::unique_ptr<CurveCursor> cursor_;
  std::unique_ptr<CurveViewHook> viewHook_;
  // Taken out of the panel for a link of the loss method, put back for the other.
  ZamGadget* bandWidth_ = nullptr;
  ZamGadget* power_ = nullptr;
  // Last, so that it goes first: it shows the link above.
  std::unique_ptr<ChartPanel> resultsPanel_;
};

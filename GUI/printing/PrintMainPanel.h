#pragma once
// The printed summary page of the current link: its name, its conditions, both stations
// with their antennas, the probability curves of its last calculation with their legend,
// and the moment of printing. Never shown: the main window's print command builds it,
// prints it and destroys it. Its legend and its curves keep the colours of its panel
// file, whatever palette the user gave the main window.

#include "GUI/generated/GPrintMainPanel.h"

#include <array>

class Link;
class MainPanel;
class ZamManager;
class ZamManagerRectangle;
class ZamPalette;

class PrintMainPanel : public GPrintMainPanel {
 public:
  // Fills the page from the main window's link (none: only the date of printing).
  PrintMainPanel(ZamDisplay* display, MainPanel* main, const char* name = "printWindows",
                 const ZamRect* rect = nullptr);

  // Lets the user pick the printer and prints the page; false when nothing was printed.
  bool print();

  ZamManagerRectangle* curveRectangle() const { return curveRectangle_; }
  ZamManager* curveManager() const;
  // The page's own legend colours, P0 to P7.
  std::array<ZamPalette*, 8> legendPalettes() const;
  std::int32_t pageWidth() const;
  std::int32_t pageHeight() const;
  // The curves of the link made again in the page's curve area, as printing does before
  // it draws the page; nothing is redrawn.
  void makeCurves();

 private:
  void setUpCurveArea();
  void fillTexts();
  void setText(const char* name, const std::string& text);

  // The page's extent, in the panel's coordinates: the whole page is drawn, not only
  // what a window of that size would show inside its frame.
  ZamRect page_;
  MainPanel* main_;
  Link* link_ = nullptr;
  ZamManagerRectangle* curveRectangle_ = nullptr;
};

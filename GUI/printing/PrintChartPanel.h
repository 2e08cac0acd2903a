#pragma once
// The printed results page: what the results window shows (its table and its chart for
// the current choices) under a header that describes the link. Never shown: built on
// the results window's display, filled, printed and destroyed by its print command.

#include "GUI/results/ResultsChart.h"
#include "GUI/generated/GPrintChartPanel.h"

class ChartPanel;
class Link;
class Matrix;

class PrintChartPanel : public GPrintChartPanel {
 public:
  // Fills the page from the results window (not owned) and its link.
  PrintChartPanel(ZamDisplay* display, ChartPanel* results, const char* name = "printWindows",
                  const ZamRect* rect = nullptr);

  // Lets the user pick the printer and prints the page; false when nothing was printed.
  bool print();

  Matrix* table() const { return table_; }
  // The page's extent, which is scaled onto the paper.
  std::int32_t pageWidth() const;
  std::int32_t pageHeight() const;
  // The table made again and the chart drawn for the window's choices, as printing
  // does before it draws the page.
  void makeTableAndChart();

 private:
  void setUpTable();
  void fillTexts();
  void setText(const char* name, const std::string& text);

  // The page's extent, in the panel's coordinates: the whole page is drawn, not only
  // what a window of that size would show inside its frame.
  ZamRect page_;
  ChartPanel* results_;
  Link* link_ = nullptr;
  int mode_ = 0;
  ZamRect chartBox_;
  ChartPoints points_{};
  Matrix* table_ = nullptr;
};

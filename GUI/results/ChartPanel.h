#pragma once
// The results window: the table of every result quantity of the current link and a
// stair chart of one of them, for one probability, either along the hours of the day for
// one frequency or along the frequencies for one hour. A window of its own, hidden until
// the main window's chart command shows it; closing it only hides it.

#include "GUI/results/ResultValues.h"
#include "GUI/results/ResultsChart.h"
#include "GUI/generated/GChartPanel.h"

class ComboBox;
class Link;
class Matrix;
class ZamSpinBox;
class ZamTextField;

class ChartPanel : public GChartPanel {
 public:
  explicit ChartPanel(ZamDisplay* display, const char* name = "resPanel", const char* title = "R\xE9sultats",
                      const ZamRect* rect = nullptr, bool accelerators = false, bool visible = false,
                      std::uint32_t windowFlags = 0, plat::WindowHandle owner = 0);

  // The link whose results are shown (none: nothing), not owned: its quantities and its
  // hours or frequencies are listed again, and table and chart made again.
  void setLink(Link* link);
  Link* getLink() const { return link_; }
  int getMode() const { return mode_; }

  void onClose(ZamGraphic* graphic) override;
  void onChangeEvolution(ZamGraphic* graphic) override;
  void onHelp(ZamGraphic* graphic) override;
  // Prints what the window shows on a page of its own (ChartPanelPrint.cpp).
  void onPrint(ZamGraphic* graphic) override;
  // The table made again from the link and the choices, then the chart.
  void refreshTable() override;
  // The chart made again for the quantity chosen, and its part of the window redrawn.
  virtual void redrawChart();

  // The choices, as the table and the chart read them: the probability's index (7 when
  // the text is none of the list), the hour shown by frequency, the frequency's index
  // shown by hour (-1: none), the quantity's index (the entry count when none).
  int probabilityIndex() const;
  int chosenHour() const;
  int frequencyIndex() const;
  int quantityIndex() const;
  ResultsChoice choice() const;

  Matrix* table() const { return table_; }
  ComboBox* quantityBox() const { return quantityBox_; }
  ZamSpinBox* spinBox(const char* name) const;
  const ZamRect& chartBox() const { return chartBox_; }

 private:
  void initialize();
  void setUpTable();
  void setUpQuantityBox();
  void setUpSpinBoxes();
  void listProbabilities();
  void listQuantities();
  void listHoursOrFrequencies();
  ZamTextField* spinField(const char* name) const;
  ZamPalette* cellPalette();
  static void spun(ZamGraphic* graphic, ZamWord data);
  static void quantityChosen(ZamGraphic* graphic, ZamWord data);
  static int closeRequested(ZamView* view, void* argument);

  Link* link_ = nullptr;
  std::int16_t mode_ = kByHour;
  ZamRect chartBox_;
  ChartPoints points_{};
  Matrix* table_ = nullptr;
  ComboBox* quantityBox_ = nullptr;
};

#pragma once
// The gain tabs of a measured antenna: one notebook page per frequency, labelled with the
// frequency, and one gain table moved into the page in front and shown at its frequency.
// When editable, the gains typed on a page go back into the antenna as the page is left.
// The container owns its table, never the antenna.

#include "zamvistra/gadgets/notebook/ZamNotebook.h"

class GainMatrix;
class MeasuredAntenna;
class ZamGadgetContainer;

class GainMatrixContainer : public ZamNotebook {
 public:
  GainMatrixContainer(ZamDisplay* display, const ZamRect& rect);
  GainMatrixContainer(const GainMatrixContainer&) = delete;
  GainMatrixContainer& operator=(const GainMatrixContainer&) = delete;
  ~GainMatrixContainer() override;

  // A page per frequency of the antenna (none: one page without label), the first in front.
  void fill(MeasuredAntenna* antenna);
  void setEditable(bool editable);
  void setFocusPredecessor(ZamGraphic* gadget) { predecessor_ = gadget; }
  // Hands the table's gains back to the antenna: 1 with no antenna, else 0.
  int storeCells(MeasuredAntenna* antenna);

  GainMatrix* matrix() const { return matrix_; }
  MeasuredAntenna* antenna() const { return antenna_; }
  bool isEditable() const { return editable_; }
  ZamGraphic* focusPredecessor() const { return predecessor_; }

  ZamView* createView(ZamNotebookPage* page, ZamAbstractView* parent, const ZamRect& rect) override;
  void deletePageView(ZamNotebookPage* page) override;
  void pageSelected(ZamNotebookPage* page) override;
  void pageDeselected(ZamNotebookPage* page) override;

 private:
  void putMatrixInto(ZamView* view);
  void takeMatrixOut();
  std::uint16_t indexOf(const ZamNotebookPage* page) const;

  GainMatrix* matrix_ = nullptr;
  // The page view that holds the table now, or none.
  ZamGadgetContainer* holder_ = nullptr;
  MeasuredAntenna* antenna_ = nullptr;
  bool editable_ = false;
  ZamGraphic* predecessor_ = nullptr;
};

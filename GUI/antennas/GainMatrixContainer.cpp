/*
 * Moves a single GainMatrix among notebook pages whose index is the frequency index. Leaving a
 * page stores the cells when editable and takes the table out; entering one sets the frequency and
 * puts the table in. holder_ records the view that has the table, which must leave that view
 * before the view is deleted, since this class deletes the table itself.
 */
#include "GUI/antennas/GainMatrixContainer.h"

#include "GUI/antennas/GainMatrix.h"
#include "GUI/common/MessageText.h"
#include "model/MeasuredAntenna.h"
#include "zamvistra/gadgets/ZamGadgetContainer.h"
#include "zamvistra/gadgets/notebook/ZamNotebookPage.h"

namespace {

constexpr std::uint32_t kGainCellWidth = 120, kGainCellHeight = 25;
constexpr std::uint16_t kGainThickness = 2;
// Room on each side of a tab's label, as the antenna editor's own notebook has it.
constexpr std::uint32_t kTabXMargin = 4, kTabYMargin = 1;

std::string frequencyLabel(float megahertz) { return formatMessage("%5.1f MHz", double(megahertz)); }

}  // namespace

GainMatrixContainer::GainMatrixContainer(ZamDisplay* display, const ZamRect& rect)
    : ZamNotebook(display, rect, kTop, false, false, kTabXMargin, kTabYMargin) {
  addPage(new ZamNotebookPage(""));
  matrix_ = new GainMatrix(display, ZamRect{0, 0, kGainCellWidth, kGainCellHeight}, 1, 1, kGainCellWidth,
                           kGainCellHeight, kGainThickness);
}

GainMatrixContainer::~GainMatrixContainer() {
  // The page views go with the notebook; the table is ours.
  takeMatrixOut();
  delete matrix_;
}

std::uint16_t GainMatrixContainer::indexOf(const ZamNotebookPage* page) const {
  for (std::uint16_t i = 0; i < getPageCount(); ++i)
    if (getPage(i) == page) return i;
  return kNoIndex;
}

// Does nothing for a view that is no gadget container or that already holds the table.
void GainMatrixContainer::putMatrixInto(ZamView* view) {
  auto* container = dynamic_cast<ZamGadgetContainer*>(view);
  if (container == nullptr || container == holder_) return;
  takeMatrixOut();
  const ZamRect area = pageArea(getTransformer());
  matrix_->reshape(ZamRect{0, 0, area.width, area.height});
  container->addObject("CONST", matrix_, false);
  holder_ = container;
}

void GainMatrixContainer::takeMatrixOut() {
  if (holder_ == nullptr) return;
  // A cell open for typing lives in the page view: it goes before the table leaves.
  if (matrix_->getTextField() != nullptr) matrix_->cancelEdition();
  holder_->removeObject(matrix_, false);
  holder_ = nullptr;
}

ZamView* GainMatrixContainer::createView(ZamNotebookPage* page, ZamAbstractView* parent, const ZamRect& rect) {
  ZamView* view = ZamNotebook::createView(page, parent, rect);
  // Only the first page gets the table at creation; the others get it in pageSelected.
  if (indexOf(page) == 0) putMatrixInto(view);
  return view;
}

void GainMatrixContainer::deletePageView(ZamNotebookPage* page) {
  if (holder_ != nullptr && page->peekView() == holder_) takeMatrixOut();
  ZamNotebook::deletePageView(page);
}

void GainMatrixContainer::pageSelected(ZamNotebookPage* page) {
  // Set before the move and without a redraw, so that the table enters the page with that page's
  // gains.
  matrix_->setFreqIndex(indexOf(page), true);
  ZamNotebook::pageSelected(page);
  putMatrixInto(page->getView());
}

void GainMatrixContainer::pageDeselected(ZamNotebookPage* page) {
  // Comes first, while the matrix still has this page's frequency and before takeMatrixOut cancels
  // a gain still being typed.
  if (editable_) storeCells(antenna_);
  if (holder_ != nullptr && page->peekView() == holder_) takeMatrixOut();
  ZamNotebook::pageDeselected(page);
}

void GainMatrixContainer::fill(MeasuredAntenna* antenna) {
  antenna_ = antenna;
  // The table takes the new antenna before the page changes: if leaving a page stores the cells
  // into antenna_, they are already that antenna's own.
  matrix_->setAntenna(antenna, 0);
  setSelected(0, false);
  while (getPageCount() > 1) removePage(std::uint16_t(getPageCount() - 1));
  if (ZamNotebookPage* first = getPage(0))
    first->setLabel(antenna != nullptr ? frequencyLabel(antenna->fMin()).c_str() : "");
  // Page 0 already stands for fMin: with fMin 3, fStep 2 and nFreq 3 the tabs read 3.0, 5.0 and
  // 7.0 MHz.
  if (antenna != nullptr)
    for (int i = 1; i < antenna->nFreq(); ++i)
      addPage(new ZamNotebookPage(frequencyLabel(antenna->fStep() * float(i) + antenna->fMin()).c_str()));
  layoutArrows();
  reDraw();
}

void GainMatrixContainer::setEditable(bool editable) {
  // pageDeselected stores only when this is set, so it changes together with the table's own
  // setting.
  editable_ = editable;
  matrix_->setEditable(editable);
}

int GainMatrixContainer::storeCells(MeasuredAntenna* antenna) { return matrix_->store(antenna); }

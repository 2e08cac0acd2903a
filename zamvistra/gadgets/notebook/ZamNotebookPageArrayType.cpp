/*
 * Carries arrays of notebook pages inside script values. Each crossing between caller and value
 * copies the pages, so neither side ends up sharing a page with the other.
 */
#include "zamvistra/gadgets/internal/ZamNotebookPageArrayType.h"

#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/gadgets/notebook/ZamNotebookPage.h"

namespace {

// Null entries are dropped, so the result can be shorter than the list given.
ZamNotebookPageArrayType::Pages copiesOf(const std::vector<const ZamNotebookPage*>& pages) {
  ZamNotebookPageArrayType::Pages made;
  for (const ZamNotebookPage* page : pages)
    if (page != nullptr) made.emplace_back(page->copy());
  return made;
}

// Lends the pages without copying: the pointers last only as long as the array they come from. A
// null array gives an empty list, which lets copyPages answer a value without pages.
std::vector<const ZamNotebookPage*> borrowedPages(const ZamNotebookPageArrayType::Pages* pages) {
  std::vector<const ZamNotebookPage*> view;
  if (pages != nullptr)
    for (const auto& page : *pages) view.push_back(page.get());
  return view;
}

}  // namespace

ZamNotebookPageArrayType::ZamNotebookPageArrayType() : ZamOwnedValueType("NotebookPageArray") {}

ZamNotebookPageArrayType* ZamNotebookPageArrayType::get() {
  static ZamNotebookPageArrayType* type = new ZamNotebookPageArrayType();
  return type;
}

void ZamNotebookPageArrayType::setPages(ZamValue& value, const std::vector<const ZamNotebookPage*>& pages) {
  get()->adopt(value, new Pages(copiesOf(pages)));
}

ZamNotebookPageArrayType::Pages ZamNotebookPageArrayType::copyPages(const ZamValue& value) {
  return copiesOf(borrowedPages(get()->payload(value)));
}

ZamNotebookPageArrayType::Pages* ZamNotebookPageArrayType::duplicate(const Pages& pages) const {
  return new Pages(copiesOf(borrowedPages(&pages)));
}

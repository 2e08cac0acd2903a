/*
 * Lets a ZamValue carry a list of notebook pages, held as a heap vector whose address sits in the
 * value's datum. Pages are copied on the way in, on the way out and between values, so no two
 * owners share a page. payload() is the one place that turns the datum back into a pointer.
 */
#include "zamvistra/gadgets/ZamNotebookPageArrayType.h"

#include "zamvistra/display/ZamValue.h"
#include "zamvistra/gadgets/ZamNotebookPage.h"

namespace {

// Null entries are skipped, so the result can be shorter than the input: page, null, page gives
// two copies.
ZamNotebookPageArrayType::Pages copiesOf(const std::vector<const ZamNotebookPage*>& pages) {
  ZamNotebookPageArrayType::Pages made;
  for (const ZamNotebookPage* page : pages)
    if (page != nullptr) made.emplace_back(page->copy());
  return made;
}

// The pointers are borrowed from the vector and last only as long as it does. A null vector gives
// an empty list.
std::vector<const ZamNotebookPage*> viewOf(const ZamNotebookPageArrayType::Pages* pages) {
  std::vector<const ZamNotebookPage*> view;
  if (pages != nullptr)
    for (const auto& page : *pages) view.push_back(page.get());
  return view;
}

}  // namespace

ZamNotebookPageArrayType::ZamNotebookPageArrayType() : ZamValueTypeClass("NotebookPageArray", ZamTypeCode::Any) {}

ZamNotebookPageArrayType* ZamNotebookPageArrayType::get() {
  static ZamNotebookPageArrayType* type = new ZamNotebookPageArrayType();
  return type;
}

ZamNotebookPageArrayType::Pages* ZamNotebookPageArrayType::payload(const ZamValue& value) {
  // The cast below is valid only for a datum of this type, so a value of another type gives null.
  if (value.getType() != get()) return nullptr;
  return reinterpret_cast<Pages*>(datum(value).raw);
}

void ZamNotebookPageArrayType::setPages(ZamValue& value, const std::vector<const ZamNotebookPage*>& pages) {
  value.resetType(get());
  datum(value).raw = reinterpret_cast<std::uintptr_t>(new Pages(copiesOf(pages)));
}

ZamNotebookPageArrayType::Pages ZamNotebookPageArrayType::copyPages(const ZamValue& value) {
  return copiesOf(viewOf(payload(value)));
}

// The target's old datum is overwritten, not deleted, so it must not own a vector when this is
// called.
void ZamNotebookPageArrayType::copy(ZamValue& to, const ZamValue& from) {
  Pages* pages = payload(from);
  datum(to).raw = pages ? reinterpret_cast<std::uintptr_t>(new Pages(copiesOf(viewOf(pages)))) : 0;
}

void ZamNotebookPageArrayType::release(ZamValue& value) {
  delete payload(value);
  // Clearing the datum makes a second release delete a null pointer, which does nothing.
  datum(value).raw = 0;
}

const char* ZamNotebookPageArrayType::toString(const ZamValue& value) {
  return value.getType() == this ? "NotebookPageArray" : nullptr;
}

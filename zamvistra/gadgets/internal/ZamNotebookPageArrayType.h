// The value type "NotebookPageArray": values that carry copies of a
// notebook's pages, owned by the value.
#pragma once

#include "zamvistra/display/values/ZamOwnedValueType.h"

#include <memory>
#include <vector>

class ZamNotebookPage;

class ZamNotebookPageArrayType : public ZamOwnedValueType<std::vector<std::unique_ptr<ZamNotebookPage>>> {
 public:
  using Pages = std::vector<std::unique_ptr<ZamNotebookPage>>;

  static ZamNotebookPageArrayType* get();
  // The value takes copies of the pages.
  static void setPages(ZamValue& value, const std::vector<const ZamNotebookPage*>& pages);
  // Copies of the value's pages; none for a value of another type.
  static Pages copyPages(const ZamValue& value);

 private:
  ZamNotebookPageArrayType();
  Pages* duplicate(const Pages& pages) const override;
};

#pragma once
// One notebook's layout, written out as the rectangles each area and each tab should have:
// a notebook of 10,20 200x100 with tabs of 22, 42 and 8 pixels across ("Un", "Quatre" and
// an empty label in the headless font, with margins of 4) and 17 down, page margins 1, 2,
// 3, 4; the fourth tab is past the pages and has no size. The first tab's contents are
// where the look draws its label, the tab not selected and selected.
#include "zamvistra/gadgets/GadgetBoard.h"
#include "zamvistra/gadgets/looks/ZamWindowsNotebookLFHandler.h"
#include "zamvistra/gadgets/notebook/ZamNotebook.h"
#include "zamvistra/gadgets/notebook/ZamNotebookPage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

struct NotebookLayoutCase {
  std::uint32_t side;
  const char *tabs, *frame, *page, *arrows;
  const char* tab[4];
  const char* contents[2];
};

inline std::string rectText(const ZamRect& r) {
  return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
         std::to_string(r.height);
}

inline void addThreePages(ZamNotebook& notebook) {
  for (const char* label : {"Un", "Quatre", ""}) notebook.addPage(new ZamNotebookPage(label));
}

inline void expectNotebookLayout(const NotebookLayoutCase& c) {
  SCOPED_TRACE(c.side);
  GadgetBoard b("win95");
  ZamNotebook notebook(&b.display, ZamRect{10, 20, 200, 100}, c.side, false, false, 4, 2);
  addThreePages(notebook);
  notebook.setPageMargins(1, 2, 3, 4);
  ZamNotebook::Layout areas = notebook.layout(nullptr);
  EXPECT_EQ(rectText(areas.tabs), c.tabs);
  EXPECT_EQ(rectText(areas.frame), c.frame);
  EXPECT_EQ(rectText(areas.page), c.page);
  EXPECT_EQ(rectText(areas.arrows), c.arrows);
  for (std::uint16_t i = 0; i < 4; ++i) EXPECT_EQ(rectText(notebook.tabRectangle(i, areas.tabs)), c.tab[i]) << i;
  const ZamRect first = notebook.tabRectangle(0, areas.tabs);
  for (bool selected : {false, true}) {
    EXPECT_EQ(rectText(ZamWindowsNotebookLFHandler::tabContents(first, notebook.effectiveSide(), selected)),
              c.contents[selected])
        << (selected ? "selected" : "not selected");
  }
}

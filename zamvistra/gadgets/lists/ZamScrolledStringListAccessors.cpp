// The scrolled list's attributes: which bars exist, which follow the
// need, and on which side they stand.
#include "zamvistra/display/values/ZamPropertyTable.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/gadgets/ZamScrollBar.h"
#include "zamvistra/gadgets/lists/ZamScrolledStringList.h"

// Each row gives a property's name, its type, a getter and a setter. The functions are written
// inside this member so that they may reach the private bars and showScrollBar. The table is built
// on the first call and shared by all lists.
const ZamPropertyTable<ZamScrolledStringList>& ZamScrolledStringList::propertyTable() {
  using S = ZamScrolledStringList;
  using V = ZamValue;
  // The two scrollbar rows report whether a bar exists at the moment, which for an as-needed bar
  // can change with the items. setAsNeeded takes both directions at once, so each as-needed setter
  // passes the other's present state along; without that, setting one would overwrite the other.
  // Positions are cast straight between ZamDirection and the kLeft to kBottom numbers, so those
  // values have to stay equal.
  static const ZamPropertyTable<ZamScrolledStringList> table{
      {"verticalScrollbar", ZamTypeOf<ZamTypeCode::Boolean>, [](S& s, V& v) { v = s.verticalBar_ != nullptr; },
       [](S& s, V& v) { s.showScrollBar(ZamScrollBar::kVertical, v.toBoolean()); }},
      {"horizontalScrollbar", ZamTypeOf<ZamTypeCode::Boolean>, [](S& s, V& v) { v = s.horizontalBar_ != nullptr; },
       [](S& s, V& v) { s.showScrollBar(ZamScrollBar::kHorizontal, v.toBoolean()); }},
      {"verticalScrollbarAsNeeded", ZamTypeOf<ZamTypeCode::Boolean>, [](S& s, V& v) { v = s.isVerticalAsNeeded(); },
       [](S& s, V& v) { s.setAsNeeded(v.toBoolean(), s.isHorizontalAsNeeded()); }},
      {"horizontalScrollbarAsNeeded", ZamTypeOf<ZamTypeCode::Boolean>, [](S& s, V& v) { v = s.isHorizontalAsNeeded(); },
       [](S& s, V& v) { s.setAsNeeded(s.isVerticalAsNeeded(), v.toBoolean()); }},
      {"verticalScrollbarPosition", ZamTypeOf<ZamTypeCode::Direction>,
       [](S& s, V& v) { v = ZamDirection(s.getScrollBarPosition(ZamScrollBar::kVertical)); },
       [](S& s, V& v) { s.setScrollBarPosition(ZamScrollBar::kVertical, std::uint32_t(v.toDirection())); }},
      {"horizontalScrollbarPosition", ZamTypeOf<ZamTypeCode::Direction>,
       [](S& s, V& v) { v = ZamDirection(s.getScrollBarPosition(ZamScrollBar::kHorizontal)); },
       [](S& s, V& v) { s.setScrollBarPosition(ZamScrollBar::kHorizontal, std::uint32_t(v.toDirection())); }},
  };
  return table;
}

// Adds or removes the bar of the direction.
void ZamScrolledStringList::showScrollBar(std::uint32_t direction, bool on) {
  if (on)
    addScrollBar(direction);
  else
    removeScrollBar(direction);
}

// classInfo hands this function to the class record, which is how the rows reach the accessors of
// the class.
void ZamScrolledStringList::addOwnAccessors(ZamAccessorList& accessors) { propertyTable().addAccessors(accessors); }

ZAM_PROPERTY_TABLE_FIRST(ZamScrolledStringList, ZamStringList)

// A one-of-many choice over a group of graphics, in practice toggles: at
// most one member is the selected one, shown as the member's on state (its
// inverted flag), and selecting another member turns the previous one off.
// The view interactor "Selector" gives it its pointer and keys.
#pragma once

#include "zamvistra/graphics/ZamGraphicSet.h"

#include <cstdint>
#include <vector>

class ZamContainer;

class ZamSelector : public ZamGraphicSet {
 public:
  ZamSelector() = default;
  explicit ZamSelector(const std::vector<ZamGraphic*>& members) : ZamGraphicSet(members) {}
  ZamSelector(const ZamSelector& other);
  // The selected index, the member count, then the members' entries.
  explicit ZamSelector(ZamInputFile& input);

  ZamClassInfo* getClassInfo() override;
  static ZamClassInfo* classInfo();
  ZamGraphic* copy() const override { return new ZamSelector(*this); }
  // Every member is stored off.
  void write(ZamOutputFile& output) const override;
  bool matchMnemonic(const ZamEvent& event) override;
  void drawHighlight(ZamAbstractPort* port, ZamPalette* palette, const ZamTransformer* transformer,
                     const ZamRegion* clip) override;
  void computeHighlightRegion(ZamRegion& region, const ZamTransformer* transformer) override;
  void removeObject(ZamGraphic* graphic) override;

  // With none, the selected member is turned off. Nobody is told.
  void setSelected(ZamGraphic* member);
  ZamGraphic* getSelected() const;
  std::int16_t getSelectedIndex() const { return selectedIndex_; }
  ZamGraphic* findMnemonicMember(const ZamEvent& event);
  // Selects the member and redraws what changed in the view; gives the
  // new index to the selector's value attributes.
  void selectAndRedraw(ZamGraphic* member, const ZamTransformer* transformer, ZamContainer* view);

 private:
  static void flip(ZamGraphic* member);

  std::int16_t selectedIndex_ = -1;
};

// One tab of a notebook: its label (a message key, with an optional '^'
// mnemonic) and bitmap, its sensitivity and background, and the page's view: a gadget
// container made the first time the page is shown and filled from the
// page's panel file.
#pragma once

#include "zamvistra/display/values/ZamValueInterface.h"

#include <cstdint>
#include <string>

class ZamAbstractView;
class ZamBitmap;
class ZamColor;
class ZamGadgetContainer;
class ZamInputFile;
class ZamNotebook;
class ZamOutputFile;
class ZamPalette;
class ZamView;
struct ZamEvent;
struct ZamRect;

template <class Object>
class ZamPropertyTable;

class ZamNotebookPage : public ZamValueInterface {
 public:
  ZamNotebookPage(const char* label, const char* fileName = nullptr);
  // The page fields of a panel file; false when they break off.
  static ZamNotebookPage* read(ZamInputFile& input);
  ~ZamNotebookPage() override;
  ZamNotebookPage(const ZamNotebookPage&) = delete;
  ZamNotebookPage& operator=(const ZamNotebookPage&) = delete;

  // "label", "sensitive", "fileName", "view" (a child view of the
  // notebook's window), "background" (a colour name of the notebook's
  // display) and the read-only "notebook".
  void queryValue(ZamValue& value) override;
  bool applyValue(ZamValue& value) override;
  bool getValueDescriptor(ZamValue& value) override;
  ZamClassInfo* getClassInfo() override;

  // Same fields and bitmap, no view, no notebook.
  virtual ZamNotebookPage* copy() const;
  virtual void write(ZamOutputFile& output) const;
  // A gadget container child of the parent at the rectangle, filled from
  // the file when there is one (a missing file is reported and the page
  // stays empty).
  virtual ZamView* createView(ZamAbstractView* parent, const ZamRect& rect);
  virtual void deleteView();
  virtual void selected();
  virtual void deselected();
  virtual void resized();

  ZamNotebook* getNotebook() const { return notebook_; }
  // Joining a notebook takes its palettes.
  void setNotebook(ZamNotebook* notebook);
  // The four palettes: the notebook's fill, main, light and shadow
  // palettes, or copies of them that differ only in the page's background.
  ZamPalette* getPalette(int which) const { return which >= 0 && which < 4 ? palettes_[which] : nullptr; }
  // Takes the notebook's palettes again (after a change of its font or
  // palette), keeping the page's background.
  void takePalettes();
  void setPalettesMode(std::int32_t mode);
  void setPalettesAttribute(std::int32_t word);
  // The view; made in the page area first when the notebook is shown.
  ZamView* getView();
  ZamView* peekView() const { return view_; }
  // Made by the notebook when the page is shown and has none.
  void ensureView();
  const char* getLabel() const { return label_.c_str(); }
  void setLabel(const char* text) { label_ = text ? text : ""; }
  // Drawn in the tab beside the label. A transparent one gets a mask
  // computed from its transparent pixel unless it is one-bit or has a mask.
  ZamBitmap* getBitmap() const { return bitmap_; }
  bool isBitmapTransparent() const { return transparentBitmap_; }
  void setBitmap(ZamBitmap* bitmap, bool transparent = true);
  // Takes a view made by the caller as the page's own: refused unless it is
  // a child of the notebook's window; hidden unless the page is selected.
  bool setView(ZamView* view);
  // The label as the tab draws it: translated, its mnemonic marker kept,
  // without the blanks at its ends (a label padded to line up in a column,
  // as a number formatted to a width, would else sit off the tab's centre).
  std::string tabText() const;
  // The tab's text without its mnemonic marker.
  std::string shownLabel() const;
  char getMnemonic() const;
  bool matchMnemonic(const ZamEvent& event) const;
  const char* getFileName() const { return fileName_.c_str(); }
  // A new name reloads an existing view from it; an empty one empties it.
  void setFileName(const char* name);
  bool isSensitive() const { return sensitive_; }
  void setSensitive(bool flag) { sensitive_ = flag; }
  ZamColor* getBackground() const { return background_; }
  void setBackground(ZamColor* color);
  // Width and height of the tab.
  void tabSize(std::uint32_t& width, std::uint32_t& height) const;

 private:
  static void addOwnAccessors(ZamAccessorList& accessors);
  // The page's properties, one row each.
  static const ZamPropertyTable<ZamNotebookPage>& propertyTable();
  static void viewDestroyed(ZamView* view, void* page);
  void placeView(ZamView* view);

  ZamView* view_ = nullptr;
  ZamBitmap* bitmap_ = nullptr;
  bool transparentBitmap_ = true;
  std::string fileName_;
  std::string label_;
  bool sensitive_ = true;
  ZamColor* background_ = nullptr;
  ZamNotebook* notebook_ = nullptr;
  ZamPalette* palettes_[4] = {nullptr, nullptr, nullptr, nullptr};
};

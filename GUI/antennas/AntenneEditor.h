#pragma once
// The antenna catalogue editor: one notebook page per catalogue (ITU-R, measured, custom),
// each an antenna panel. Opened to edit, it adds, changes and deletes antennas (the ITU-R
// and measured ones at the expert level only); opened to choose, it answers the antenna
// shown on the page in front.

#include "GUI/generated/GAntenneEditor.h"

#include <array>
#include <memory>

class AntDB;
class AntPanel;
class Antenna;
class ZamNotebook;

class AntenneEditor : public GAntenneEditor {
 public:
  enum Mode { kSelectMode = 0, kEditMode = 1 };
  // The pages, in the catalogues' order.
  enum Page { kUitrPage = 0, kMeasuredPage = 1, kCustomPage = 2 };

  AntenneEditor(int mode, ZamDisplay* display, const char* name, const char* title, const ZamRect* rect = nullptr,
                std::uint32_t windowFlags = 0, plat::WindowHandle owner = 0);
  ~AntenneEditor() override;

  // The antenna of the page in front, or none; it stays the page's.
  Antenna* selectedAntenna() const;
  int mode() const { return mode_; }
  AntPanel* page(int index) const;
  int currentPage() const;
  ZamNotebook* notebook() const;

  // A new antenna, or the page's antenna changed, through the antenna wizard; the page
  // then shows it as filed.
  void onAddAnt(ZamGraphic* graphic) override;
  void onModifyAnt(ZamGraphic* graphic) override;
  void onApply(ZamGraphic* graphic) override;
  void onCancel(ZamGraphic* graphic) override;
  void onDeleteAnt(ZamGraphic* graphic) override;
  void onHelp(ZamGraphic* graphic) override;
  void onSelAntClass(ZamGraphic* graphic) override;

 protected:
  virtual void showHelp(const char* page);

 private:
  void setUp();
  void removeButtons(std::initializer_list<const char*> names);
  void makePages();
  void setButton(const char* name, bool sensitive);
  // Runs the wizard on the page's catalogue; true when it filed the antenna, which the
  // page then shows.
  bool runWizard(std::unique_ptr<Antenna> antenna, int modify, const char* title);
  // Whether the question was answered "Oui".
  bool confirmDeletion(const Antenna& antenna);
  static int windowClosed(ZamView* view, void* editor);
  static void escapePressed(ZamContainer* container, ZamEvent& event, void* editor);
  static void helpPressed(ZamContainer* container, ZamEvent& event, void* editor);

  int mode_;
  std::array<AntDB*, 3> catalogues_{};
  std::array<AntPanel*, 3> pages_{};
};

#pragma once
// One antenna catalogue on a panel: a pick list of its types, a pick list of the names of
// the type chosen, and below them the parameters of the antenna so named, read afresh from
// the catalogue each time the lists change. The subclasses give the labels and the way the
// parameters are shown. The panel owns the antenna it shows.

#include "GUI/generated/GAntPanel.h"

#include <memory>

class AntDB;
class Antenna;
class ComboBox;

class AntPanel : public GAntPanel {
 public:
  AntPanel(AntDB* catalogue, ZamAbstractView* parent, const ZamRect* rect = nullptr, bool visible = true);
  ~AntPanel() override;

  // The gadget before the panel's parameter fields in the keyboard order.
  virtual void setFocusPredecessor(ZamGraphic* gadget) = 0;
  // The type list chose another type: its names, the first one shown.
  virtual void onTypeChanged();
  // The name list chose another antenna: read and shown.
  virtual void onNameChanged();
  // Shows an antenna's parameters (none: the empty state).
  virtual void showAntenna(Antenna* antenna) = 0;

  // Takes the antenna; the lists then name it and the panel shows it as the catalogue
  // stores it (none: the catalogue's first antenna).
  void setCurrentAntenna(std::unique_ptr<Antenna> antenna);
  Antenna* currentAntenna() const { return current_.get(); }
  AntDB* catalogue() const { return catalogue_; }
  ComboBox* typeList() const { return types_; }
  ComboBox* nameList() const { return names_; }

 protected:
  void setLabels(const char* typeLabel, const char* nameLabel);
  // Fills the type list, shows the antenna's type (none: the first) and goes on with the
  // names.
  void fillTypes(const Antenna* antenna);
  void fillNames(const Antenna* antenna);
  // Reads the antenna that the lists name; a failed read is shown and gives none.
  Antenna* loadSelected();

 private:
  ComboBox* replaceRectangle(const char* rectangle, const char* name, void (*callback)(ZamGraphic*, ZamWord));
  static void typeChosen(ZamGraphic* list, ZamWord panel);
  static void nameChosen(ZamGraphic* list, ZamWord panel);
  static void resized(ZamView* view, const ZamRect* frame, void* argument);

  AntDB* catalogue_;
  std::unique_ptr<Antenna> current_;
  ComboBox* types_ = nullptr;
  ComboBox* names_ = nullptr;
};

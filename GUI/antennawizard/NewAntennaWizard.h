#pragma once
// The antenna wizard: makes a new antenna, or changes one, step by step, and files it in
// an antenna catalogue. From nothing: the kind (custom ITU-R or measured), then the model
// or the ranges, then the parameters or the gain diagram, then the type and the name.
// Given an antenna, its kind is fixed and the wizard starts at the second step. Each add
// or change is written at once by the catalogue's safe save.

#include "GUI/common/Wizard.h"

#include "model/AppString.h"

#include <memory>

class ACParams;
class AntDB;
class AntUITR;
class Antenna;
class ChooseModel;
class EditName;
class GainMatrixContainer;
class ParamTable;
class ZamNumberField;
class ZamTextField;

class NewAntennaWizard : public Wizard {
 public:
  enum Step { kTypeStep = 0, kModelStep = 1, kParamStep = 2, kNameStep = 3 };

  // models: the ITU-R catalogue whose antennas serve as models (may be none); catalogue:
  // where the antenna is filed. modify: the antenna given replaces its catalogue entry.
  NewAntennaWizard(AntDB* models, AntDB* catalogue, std::unique_ptr<Antenna> antenna, int modify, ZamDisplay* display,
                   const char* name, const char* title, plat::WindowHandle owner = 0);
  ~NewAntennaWizard() override;

  Antenna* antenna() const { return antenna_.get(); }
  // The antenna made, for the caller to keep.
  std::unique_ptr<Antenna> releaseAntenna();

  int checkStep() override;
  void onTerminate(ZamGraphic* graphic) override;
  void onCalculate(ZamGraphic*) override {}
  void onCancel(ZamGraphic* graphic) override;
  // Files the antenna; closes the wizard when the catalogue took it.
  void apply() override;

  // The panels of the step shown (none when the step has no such panel).
  ChooseModel* chooser() const { return chooser_; }
  AntUITR* models() const { return modelPanel_; }
  ACParams* ranges() const { return ranges_; }
  ZamNumberField* paramCount() const { return paramCount_; }
  ZamTextField* nameFormat() const { return nameFormat_; }
  ParamTable* table() const { return table_; }
  GainMatrixContainer* gains() const { return gains_; }
  EditName* names() const { return names_; }

  // The "Importer..." button of the ranges: a diagram file read into the antenna.
  void importDiagram();

 protected:
  std::string stepTitle(int number, int count) const override;
  const char* stepPrompt(int step) const override;
  WizardPage* makePage(int step, const ZamRect& box) override;
  const char* wizardHelpPage() const override;
  const char* stepHelpPage(int step) override;

 private:
  bool isMeasured() const;
  bool hasModels() const;
  void forgetPanels();
  ZamGadgetContainer* buildStep(int step, ZamAbstractView* parent, const ZamRect& rect);
  void buildModelStep(ZamGadgetContainer* panel, const ZamRect& rect);
  void buildFormatStep(ZamGadgetContainer* panel);
  static void importPressed(ZamGraphic* button, ZamWord wizard);
  void buildParamStep(ZamGadgetContainer* panel, const ZamRect& rect);
  int checkType();
  int checkModel();
  int checkFormat();
  int checkParams();
  // Closes a cell left open for typing in the parameter or gain table.
  void closeCells();
  void showError(const char* message);
  void showDatabaseError(int code);
  // A change that would file the antenna over another one: refused before anything is
  // removed. True when refused.
  bool clashesWithAnother();
  int save();

  AntDB* models_;
  AntDB* catalogue_;
  std::unique_ptr<Antenna> antenna_;
  int modify_;
  AppString formerType_, formerName_;

  ChooseModel* chooser_ = nullptr;
  AntUITR* modelPanel_ = nullptr;
  ACParams* ranges_ = nullptr;
  ZamNumberField* paramCount_ = nullptr;
  ZamTextField* nameFormat_ = nullptr;
  ParamTable* table_ = nullptr;
  GainMatrixContainer* gains_ = nullptr;
  EditName* names_ = nullptr;
};

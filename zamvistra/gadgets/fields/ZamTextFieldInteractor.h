// The default interactor of text fields, registered as "TextField": it
// hands a field its own events, and its four editing hooks call the field's
// operations of the same names. A subclass registered under another name
// lets an application redirect a field's typing, keys or validation.
#pragma once

#include "zamvistra/graphics/interactors/ZamViewInteractor.h"

#include <cstdint>

class ZamTextField;

class ZamTextFieldInteractor : public ZamViewInteractor {
 public:
  bool handleEvent(ZamGraphic* object, ZamEvent& event, ZamContainer* container,
                   const ZamTransformer* transformer) override;
  const char* getName() const override { return "TextField"; }
  virtual const char* getGadgetClassName() const { return "ZamTextField"; }

  virtual void insertChar(ZamTextField* field, char c);
  virtual void insertString(ZamTextField* field, const char* text);
  virtual void validate(ZamTextField* field);
  virtual bool handleKey(ZamTextField* field, std::uint16_t key);

  static ZamViewInteractor* instance();
};

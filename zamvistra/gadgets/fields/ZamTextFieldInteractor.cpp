/*
 * Passes events and edits on to the object it is given and keeps no state of its own, so one
 * shared instance can serve any number of fields. An event counts as handled only if the object
 * takes its own input and accepts it.
 */
#include "zamvistra/gadgets/fields/ZamTextFieldInteractor.h"

#include "zamvistra/gadgets/fields/ZamTextField.h"

bool ZamTextFieldInteractor::handleEvent(ZamGraphic* object, ZamEvent& event, ZamContainer*, const ZamTransformer*) {
  return object->takesOwnInput() && object->handleEvent(event);
}

void ZamTextFieldInteractor::insertChar(ZamTextField* field, char c) { field->insertChar(c); }

void ZamTextFieldInteractor::insertString(ZamTextField* field, const char* text) { field->insertString(text); }

void ZamTextFieldInteractor::validate(ZamTextField* field) { field->validate(); }

bool ZamTextFieldInteractor::handleKey(ZamTextField* field, std::uint16_t key) { return field->handleKey(key); }

ZamViewInteractor* ZamTextFieldInteractor::instance() {
  static ZamTextFieldInteractor shared;
  return &shared;
}

// One object in a panel for the interactor tests: the events sent to the
// panel, whether each was taken, and how often the object's main callbacks
// ran.
#pragma once

#include "PanelBoard.h"
#include "PressEventFixture.h"
#include "zamvistra/display/views/ZamEvent.h"

#include <string>
#include <vector>

class ZamFilledRectangle;
class ZamGraphic;
class ZamViewInteractor;

struct InteractorPanel {
  // Adds the object under the name, with the interactor given (none: the
  // one its class names), counts its main callbacks and draws the panel.
  void place(const char* name, ZamGraphic* object, ZamViewInteractor* interactor);
  // Reads the object entries (a "ZamObjects" list) into the panel under a
  // one-palette header, counts the named object's callbacks and draws the
  // panel; the object read, none when the read failed.
  ZamGraphic* read(const std::string& objects, const char* name);
  void send(std::vector<ZamEvent> events);

  PanelBoard b;
  int fired = 0;
  std::vector<bool> taken;

 private:
  // Counts the object's main callbacks and draws the panel.
  void watch(ZamGraphic* object);
};

// A box at (20, 20), 30 by 20, in a panel, with the interactor.
struct BoxPanel : InteractorPanel {
  explicit BoxPanel(ZamViewInteractor* interactor);
  ZamRect boxNow() const;

  ZamFilledRectangle* box;
};

#include "GUI/antennas/AntenneEditorChooser.h"

#include "GUI/antennas/AntenneEditor.h"
#include "model/Antenna.h"
#include "zamvistra/display/resources/ZamStyleNames.h"
#include "zamvistra/display/views/ZamView.h"

// The editor lives for the one wait; what the choice needs is copied out of it before
// it goes, and a cancelled wait leaves chosen as it was.
bool AntenneEditorChooser::choose(ZamView* owner, const char* title, Antenna& chosen) {
  if (owner == nullptr) return false;
  AntenneEditor editor(AntenneEditor::kSelectMode, owner->getDisplay(), "antSelector", title, nullptr, 0,
                       owner->getSystemView());
  editor.moveToView(owner, ZamCenter, 0, 0, true);
  if (!editor.get()) return false;
  const Antenna* shown = editor.selectedAntenna();
  if (shown == nullptr) return false;
  chosen = Antenna(shown->category(), shown->type(), shown->name(), shown->omni());
  return true;
}

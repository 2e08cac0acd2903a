// A view interactor gives a graphic object in a container a behaviour under
// the pointer and the keyboard without the object being a gadget. Each one
// is registered by name and has one shared instance.
#pragma once

struct ZamEvent;
class ZamContainer;
class ZamGraphic;
class ZamTransformer;

class ZamViewInteractor {
 public:
  ZamViewInteractor() = default;
  ZamViewInteractor(const ZamViewInteractor&) = delete;
  ZamViewInteractor& operator=(const ZamViewInteractor&) = delete;
  virtual ~ZamViewInteractor() = default;

  // True when the interactor used the event.
  virtual bool handleEvent(ZamGraphic* object, ZamEvent& event, ZamContainer* container,
                           const ZamTransformer* transformer);
  // The name it is registered under.
  virtual const char* getName() const { return "Root"; }

  // The interactor an object names through its "Interactor" property, or none.
  static ZamViewInteractor* of(const ZamGraphic* object);
  // Sets (or, with none, removes) the object's interactor.
  static void set(ZamGraphic* object, ZamViewInteractor* interactor);

 protected:
  // The pointer of the event is over the object, tested as the container
  // finds objects.
  static bool pointerInside(ZamGraphic* object, const ZamEvent& event, const ZamTransformer* transformer);
  // The pressed look: the object's colours exchanged, shown at once.
  static void invertAndShow(ZamGraphic* object, ZamContainer* container);
  // After a move or a reshape: the object's value attributes "ZamXAttribute"
  // and "ZamLeftAttribute" follow the left of its box, "ZamYAttribute" and
  // "ZamTopAttribute" its top, "ZamRightAttribute" and "ZamBottomAttribute"
  // its right and bottom ends (the container is their argument).
  static void setPositionAttributes(ZamGraphic* object, ZamContainer* container);
};

// Answers the shared instance of a name.
using ZamViewInteractorFactory = ZamViewInteractor* (*)();

void ZamRegisterViewInteractor(const char* name, ZamViewInteractorFactory factory);
// The shared instance; an unregistered name reports an error and answers none.
ZamViewInteractor* ZamGetViewInteractor(const char* name);
// The same without a report: none for a null or unregistered name.
ZamViewInteractor* ZamFindViewInteractor(const char* name);
// Whether it is the graphic "Button" or "Toggle" interactor.
bool ZamIsGraphicButtonInteractor(const ZamViewInteractor* interactor);
// Registers the interactors of this module, once.
void ZamViewInteractorModuleInit();

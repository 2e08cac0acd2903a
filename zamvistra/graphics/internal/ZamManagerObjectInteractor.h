// The behaviour of one object of a manager under the pointer and keys,
// found by the name it is registered under when files are read.
#pragma once

class ZamGraphic;
class ZamManager;
class ZamManagerObjectInteractor;
class ZamTransformer;
class ZamView;
struct ZamEvent;

class ZamManagerObjectInteractor {
 public:
  virtual ~ZamManagerObjectInteractor() = default;
  // True when the interactor used the event.
  virtual bool handleEvent(ZamManager* manager, ZamGraphic* object, ZamEvent& event, ZamView* view,
                           const ZamTransformer* transformer) = 0;
  // The name it is registered under.
  virtual const char* getName() const = 0;
};

// Answers the interactor of a name (shared or new; the registry never
// deletes it).
using ZamManagerInteractorFactory = ZamManagerObjectInteractor* (*)();

void ZamRegisterManagerInteractor(const char* name, ZamManagerInteractorFactory factory);
// None when nothing is registered; an unknown name is reported.
ZamManagerObjectInteractor* ZamGetManagerInteractor(const char* name);

// The undo commands of a manager's objects and views.
#pragma once

#include "zamvistra/display/drawing/ZamRect.h"
#include "zamvistra/display/drawing/ZamTransformer.h"
#include "zamvistra/graphics/internal/ZamManagerCommand.h"

#include <cstdint>
#include <vector>

class ZamGraphic;
class ZamGraphicSet;
class ZamView;

// Undo removes (and deletes) the object added; repeat adds a copy 10 units
// right and down.
class ZamAddObjectCommand : public ZamManagerCommand {
 public:
  ZamAddObjectCommand(ZamManager* manager, int layer, ZamGraphic* object)
      : ZamManagerCommand(manager), layer_(layer), object_(object) {}
  void doIt() override;
  void unDo() override;
  ZamManagerCommand* copy() const override;
  void forget(const ZamGraphic* object) override;

 private:
  int layer_;
  ZamGraphic* object_;
};

class ZamAddTransformerCommand : public ZamManagerCommand {
 public:
  ZamAddTransformerCommand(ZamManager* manager, ZamView* view, const ZamTransformer& transformer)
      : ZamManagerCommand(manager), view_(view), transformer_(transformer) {}
  void doIt() override;
  void unDo() override;
  ZamManagerCommand* copy() const override { return new ZamAddTransformerCommand(manager_, view_, transformer_); }

 private:
  ZamView* view_;
  ZamTransformer transformer_;
};

// Undo puts the view's previous transformer back.
class ZamSetTransformerCommand : public ZamManagerCommand {
 public:
  ZamSetTransformerCommand(ZamManager* manager, ZamView* view, const ZamTransformer* previous)
      : ZamManagerCommand(manager), view_(view), previous_(previous ? *previous : ZamTransformer()) {}
  void unDo() override;
  ZamManagerCommand* copy() const override { return nullptr; }

 private:
  ZamView* view_;
  ZamTransformer previous_;
};

class ZamTranslateObjectCommand : public ZamManagerCommand {
 public:
  ZamTranslateObjectCommand(ZamManager* manager, std::int32_t dx, std::int32_t dy, ZamGraphic* object)
      : ZamManagerCommand(manager), dx_(dx), dy_(dy), object_(object) {}
  void doIt() override;
  void unDo() override;
  ZamManagerCommand* copy() const override;
  void forget(const ZamGraphic* object) override;

 private:
  std::int32_t dx_, dy_;
  ZamGraphic* object_;
};

// Undo gives the object its old box back; repeat scales the new box again
// by the ratio of the change.
class ZamReshapeObjectCommand : public ZamManagerCommand {
 public:
  // No old box: the object's current one.
  ZamReshapeObjectCommand(ZamManager* manager, ZamGraphic* object, const ZamRect& newBox,
                          const ZamRect* oldBox = nullptr);
  void doIt() override;
  void unDo() override;
  // None when the old width or height is 0: the change has no ratio.
  ZamManagerCommand* copy() const override;
  void forget(const ZamGraphic* object) override;

 private:
  ZamRect old_;
  ZamRect new_;
  ZamGraphic* object_;
};

class ZamTranslateViewCommand : public ZamManagerCommand {
 public:
  ZamTranslateViewCommand(ZamManager* manager, ZamView* view, std::int32_t dx, std::int32_t dy)
      : ZamManagerCommand(manager), view_(view), dx_(dx), dy_(dy) {}
  void doIt() override;
  void unDo() override;
  ZamManagerCommand* copy() const override { return new ZamTranslateViewCommand(manager_, view_, dx_, dy_); }

 private:
  ZamView* view_;
  std::int32_t dx_, dy_;
};

// Holds a removed object until undo gives it back to the manager.
class ZamRemoveObjectCommand : public ZamManagerCommand {
 public:
  ZamRemoveObjectCommand(ZamManager* manager, int layer, ZamGraphic* object)
      : ZamManagerCommand(manager), layer_(layer), object_(object) {}
  ~ZamRemoveObjectCommand() override;
  void unDo() override;
  ZamManagerCommand* copy() const override { return nullptr; }

 private:
  int layer_;
  ZamGraphic* object_;
};

class ZamGroupCommand : public ZamManagerCommand {
 public:
  ZamGroupCommand(ZamManager* manager, ZamGraphicSet* group) : ZamManagerCommand(manager), group_(group) {}
  void unDo() override;
  ZamManagerCommand* copy() const override { return nullptr; }
  void forget(const ZamGraphic* object) override;

 private:
  ZamGraphicSet* group_;
};

// Holds the emptied group of an ungrouping, with its member list, so that
// undo can put the members back into it.
class ZamUnGroupCommand : public ZamManagerCommand {
 public:
  ZamUnGroupCommand(ZamManager* manager, ZamGraphicSet* group, const std::vector<ZamGraphic*>& members, int layer);
  ~ZamUnGroupCommand() override;
  void unDo() override;
  ZamManagerCommand* copy() const override { return nullptr; }
  void forget(const ZamGraphic* object) override;

 private:
  ZamGraphicSet* group_;
  std::vector<ZamGraphic*> members_;
  int layer_;
};

// A symmetry applied twice restores the object.
class ZamSymmetryCommand : public ZamManagerCommand {
 public:
  ZamSymmetryCommand(ZamManager* manager, int direction, ZamGraphic* object)
      : ZamManagerCommand(manager), direction_(direction), object_(object) {}
  void unDo() override;
  ZamManagerCommand* copy() const override;
  void forget(const ZamGraphic* object) override;

 private:
  int direction_;
  ZamGraphic* object_;
};

// The reader of a manager's files: each object entry is added to the
// manager in its layer with its flags, name and interactor; the "Layers"
// and "Views" sections set the layers' flags and the views' transformers.
#pragma once

#include "zamvistra/graphics/panelfiles/ZamInputFile.h"

class ZamManager;

class ZamManagerInputFile : public ZamInputFile {
 public:
  // Layer numbers from files are taken up to this bound.
  static constexpr std::int32_t kMostLayers = 1000;

  ZamManagerInputFile(ZamManager* manager, std::istream& in);

  const char* className() const override { return "ZamManagerInput"; }
  ZamGraphic* readObject() override;
  bool parseBlock(const std::string& keyword) override;
  // Reads the whole file into the manager; answers the objects added.
  virtual std::vector<ZamGraphic*> read();
  virtual bool readLayerLine(int layer);
  virtual bool readViewLine();
  // Adds the set to the manager.
  bool takeSmartSet(ZamSmartSet* set) override;
  void smartSetClassUnknown(const std::string& setClass) override;

 private:
  bool readFlags(ZamGraphic* object);

  ZamManager* manager_;
  std::vector<ZamGraphic*> added_;
  // The nesting of the entry being read (sets hold entries).
  int depth_ = 0;
};

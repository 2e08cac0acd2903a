// The writer of a manager's files: each object entry has its layer in
// front and, for an object of the manager, its flags, name and interactor
// behind; the "Layers" and "Views" sections follow the objects.
#pragma once

#include "zamvistra/graphics/panelfiles/ZamOutputFile.h"

class ZamManager;

class ZamManagerOutput : public ZamOutputFile {
 public:
  // Flags word of an object entry.
  static constexpr std::int32_t kHidden = 2;
  static constexpr std::int32_t kNotSelectable = 4;
  static constexpr std::int32_t kBit2Clear = 8;
  static constexpr std::int32_t kBit3Clear = 16;
  static constexpr std::int32_t kNamed = 32;
  static constexpr std::int32_t kInteractor = 64;
  static constexpr std::int32_t kFocusable = 128;
  static constexpr std::int32_t kNotFocusable = 256;
  static constexpr std::int32_t kCallbacks = 512;

  ZamManagerOutput(std::ostream& out, ZamManager* manager);

  const char* className() const override { return "ZamManagerOutput"; }
  void writeObject(ZamGraphic* object) override;
  void writeOwnSections() override;
  // Writes the whole file for the objects.
  virtual void saveObjects(const std::vector<ZamGraphic*>& objects) { write(objects); }

  void setWriteManagerSections(bool flag) { managerSections_ = flag; }
  void setWriteLayers(bool flag) { layers_ = flag; }
  void setWriteViews(bool flag) { views_ = flag; }

 private:
  void writeFlags(ZamGraphic* object);

  ZamManager* manager_;
  bool managerSections_ = true;
  bool layers_ = true;
  bool views_ = true;
};

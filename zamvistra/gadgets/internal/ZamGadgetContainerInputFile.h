// The panel reader of a gadget container: after each object's container
// part, a focus line when the file was written by a gadget container; and
// the "Size" and "Background" sections.
#pragma once

#include "zamvistra/graphics/panelfiles/ZamContainerInputFile.h"

class ZamGadgetContainer;

class ZamGadgetContainerInputFile : public ZamContainerInputFile {
 public:
  ZamGadgetContainerInputFile(ZamGadgetContainer* container, std::istream& in);

  const char* className() const override { return "ZamGadgetContainerInput"; }
  ZamGraphic* readObject() override;
  bool parseBlock(const std::string& keyword) override;

  // The bits of a focus line.
  static constexpr std::uint32_t kInsensitive = 2;
  static constexpr std::uint32_t kCallback = 4;
  static constexpr std::uint32_t kAttachments = 0x3F0;
  static constexpr std::uint32_t kSecondaryCallback = 0x400;
  static constexpr std::uint32_t kNextFocus = 0x800;
  static constexpr std::uint32_t kPrevFocus = 0x1000;
  static constexpr std::uint32_t kFirstFocus = 0x2000;
  static constexpr std::uint32_t kLastFocus = 0x4000;

 private:
  bool readFocusLine(ZamGraphic* object);
  bool readSize();
  bool readBackground();

  ZamGadgetContainer* container_;
};

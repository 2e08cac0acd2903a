// A callback by name: the first holder up the chain that registered a
// function under the name supplies it.
#pragma once

#include "zamvistra/graphics/ZamCallback.h"

class ZamNamedCallback : public ZamCallback {
 public:
  ZamNamedCallback(ZamSymbol* name, ZamSymbol* language) : name_(name), language_(language) {}

  bool isPersistent() const override { return true; }
  void write(std::ostream& out) const override;
  void call(ZamGraphic* graphic, ZamGraphicHolder* holder, ZamWord data) override;
  ZamSymbol* getName() const override { return name_; }
  ZamSymbol* getLanguage() const override { return language_; }
  void setLanguage(ZamSymbol* language) override { language_ = language; }

 private:
  ZamSymbol* name_;
  ZamSymbol* language_;
};

// The class record of a chart data set: its name and the read factory that
// builds a set from its fields in a panel file.
#pragma once

#include "zamvistra/display/values/ZamClassInfo.h"

class ZamChartData;
class ZamInputFile;

// Builds a set from its fields; none when the class cannot be read.
using ZamChartDataReadFactory = ZamChartData* (*)(ZamInputFile& input);

class ZamChartDataClassInfo : public ZamClassInfo {
 public:
  ZamChartDataClassInfo(const char* name, ZamClassInfo* superclass, ZamChartDataReadFactory factory);

  ZamChartDataReadFactory getReadFactory() const { return factory_; }

  // The data-set record registered under a name, or none.
  static ZamChartDataClassInfo* find(const char* name);

 private:
  ZamChartDataReadFactory factory_;
};

// The image formats the toolkit knows without any registered reader, chosen
// by the first bytes of the data:
//   "P" and "0", "4" or a byte below "1": the bitmap stream form;
//   "P" and any other byte: PBM, PGM or PPM;
//   anything else: XBM, then XPM.
#pragma once

#include "zamvistra/display/images/ZamImageReport.h"
#include "zamvistra/display/images/ZamXpmReader.h"

#include <string>

class ZamImage;

// True with the image decoded; the report holds errors and warnings either
// way. A stream form whose size is not positive reports
// "&ZamDRBUnknownFmtError"; data that is neither XBM nor XPM reports
// "&ZamRMBBadTypeError".
bool ZamDecodeBuiltInImage(const std::string& bytes, ZamImage& image, ZamImageReport& report,
                           const ZamXpmOptions& options = ZamXpmOptions());

// XBM, else XPM; "&ZamRMBBadTypeError" when the data is neither.
bool ZamDecodeTextImage(const std::string& bytes, ZamImage& image, ZamImageReport& report,
                        const ZamXpmOptions& options = ZamXpmOptions());

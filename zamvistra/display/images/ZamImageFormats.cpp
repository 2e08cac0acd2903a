/*
 * Chooses a decoder by the first bytes of the data. Anything not starting with P is tried as XBM
 * and then XPM; after a P the second byte decides between the bitmap stream and PBM decoders.
 */
#include "zamvistra/display/internal/ZamImageFormats.h"

#include "zamvistra/display/images/ZamBitmapStreamForm.h"
#include "zamvistra/display/images/ZamPbmReader.h"
#include "zamvistra/display/images/ZamXbmReader.h"
#include "zamvistra/display/internal/ZamByteReader.h"
#include "zamvistra/display/internal/ZamImageNumber.h"

namespace {

// True for '4' and for bytes from 0 up to '0'. The end of the data is negative and so goes to the
// PBM decoder.
bool isStreamForm(int second) { return second == '0' || second == '4' || (second >= 0 && second < '1'); }

}  // namespace

bool ZamDecodeTextImage(const std::string& bytes, ZamImage& image, ZamImageReport& report,
                        const ZamXpmOptions& options) {
  // Only NotThisFormat moves on to XPM; a damaged XBM fails here.
  ZamDecodeResult result = ZamDecodeXbm(bytes, image, report);
  if (result == ZamDecodeResult::NotThisFormat) result = ZamDecodeXpm(bytes, image, report, options);
  if (result == ZamDecodeResult::NotThisFormat) report.error("&ZamRMBBadTypeError");
  return result == ZamDecodeResult::Decoded;
}

bool ZamDecodeBuiltInImage(const std::string& bytes, ZamImage& image, ZamImageReport& report,
                           const ZamXpmOptions& options) {
  ZamByteReader in(bytes);
  if (in.get() != 'P') return ZamDecodeTextImage(bytes, image, report, options);
  if (!isStreamForm(in.get())) return ZamDecodePbm(bytes, image, report);
  // The size is checked before the body is read.
  if (ZamReadImageNumber(in) <= 0 || ZamReadImageNumber(in) <= 0) {
    report.error("&ZamDRBUnknownFmtError");
    return false;
  }
  // Starts again from the full bytes, unaffected by what was read above.
  return ZamDecodeBitmapStream(bytes, image, report);
}

// Printing to a PDF file: the print dialog chooses the file and the page
// orientation, the printer port draws A4 pages into it. Lines, shapes and text reach
// the paper as such (sharp at any size, the text searchable); bitmaps as pictures.
//
// A printer description reads "device,driver,file" ("PDF,pdf,<path>").
#pragma once

#include "zamvistra/display/internal/ZamDumpPort.h"

#include <cstdint>
#include <memory>
#include <string>

namespace plat {
class PdfDocument;
class ReaderWait;
}  // namespace plat

class ZamPrinterPort : public ZamDumpPort {
 public:
  explicit ZamPrinterPort(ZamDisplay* display);
  ~ZamPrinterPort() override;

  // Opens the document of the printer described (none: the one chosen last,
  // without dialog) and its first page, the area (none or width 0: the whole
  // page) as the part to print. 1, or 0 with the error reported.
  int initDevice(const char* printer, const ZamRect* area);
  using ZamDumpPort::initDevice;
  // 1, or 0 when the page cannot be ended or started: "&ZamMsg015007" with the reason
  // when the file could not be written, else "&ZamMsg015005". The reason is the system's,
  // or, for a reader of a named pipe or a device too slow for the print, words of its own:
  // "&ZamMsg015008" (it took nothing for the stall limit) or "&ZamMsg015009" (it did not
  // take everything within the wait limit).
  int newPage() override;
  // Ends the last page and the document; a file that could not be written whole is
  // reported with its reason ("&ZamMsg015007", as newPage tells it) and not written: the
  // file named is left as it was.
  void endDump() override;
  // Ends the document without writing its file.
  void abortDump() override;
  // Ends printing: through the display when the port is its dump port.
  void end();

  // 0 keeps the dialog's orientation; 1 portrait, 2 landscape.
  void setOrientation(std::uint16_t orientation) { orientation_ = orientation; }
  // A file that takes the pages in place of the description's.
  void setOutputFileName(const char* name) { outputFile_ = name ? name : ""; }
  // The clock and the wait for room of the documents opened next, when they go to a named
  // pipe or a device (none: the system's): a test steps its own.
  void setReaderWait(plat::ReaderWait* wait) { readerWait_ = wait; }
  const char* getDocumentName() const { return documentName_.c_str(); }
  bool isOpen() const;
  // A context drawing on the port draws on the paper too, as shapes and text placed
  // where the port's mapping puts them.
  void setContext(plat::DrawingContext* context) override;

 private:
  // Ends the document, writing its file only when keep is asked and it was written whole.
  // 0, or why it could not be written (an errno value).
  int finishDocument(bool keep);
  void reportUnwritten(int reason);

  std::string documentName_ = "OrzoVistra";
  std::string outputFile_;
  std::string openFile_;
  std::uint16_t orientation_ = 0;
  plat::ReaderWait* readerWait_ = nullptr;
  std::unique_ptr<plat::PdfDocument> document_;
};

// The printer description in a buffer shared by all calls: with ask, the one
// the print dialog gives (none when it is cancelled); without, the one chosen
// last ("" before any).
const char* ZamChoosePrinter(bool ask);

// The paper size in logical units while a document is open; otherwise the
// error "&ZamMsg015006" and 0.
std::int32_t ZamGetPaperWidth(ZamPrinterPort* port);
std::int32_t ZamGetPaperHeight(ZamPrinterPort* port);

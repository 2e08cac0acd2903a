#include "zamvistra/display/drawing/ZamPrinterPort.h"

#include "platform/DrawingContext.h"
#include "platform/LocaleText.h"
#include "platform/PdfDocument.h"
#include "platform/PrintDialog.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/internal/ZamFillMessage.h"
#include "zamvistra/display/messages/ZamErrorHandler.h"

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>

namespace {

// Logical units (screen pixels) per point.
constexpr double kUnitsPerPoint = 96.0 / 72.0;

struct Printing {
  plat::PrintSettings settings;
  std::string description;
};

Printing& printing() {
  static Printing shared;
  return shared;
}

void report(ZamDisplay* display, const char* key, const char* fallback) {
  ZamError("%s", ZamDisplay::translate(display, key, fallback));
}

// The fallback and a translation both complete the key with one "%s" for each argument.
void report(ZamDisplay* display, const char* key, const char* fallback, const std::string& argument,
            const std::string& reason = std::string()) {
  ZamError("%s",
           ZamFillMessage(ZamDisplay::translate(display, key, fallback), {argument.c_str(), reason.c_str()}).c_str());
}

// Why a print file could not be written, as the user reads it: the system's reason, or for
// a reader of a named pipe or a device too slow for the print, what it did, in words of
// its own: the system's names for those ("Connection timed out") tell the user nothing.
std::string unwrittenReason(ZamDisplay* display, int reason) {
  const auto seconds = [](std::chrono::milliseconds limit) { return std::to_string(limit.count() / 1000); };
  if (reason == ETIMEDOUT)
    return ZamFillMessage(
        ZamDisplay::translate(display, "&ZamMsg015008", "the program reading it has taken nothing for %s s"),
        {seconds(plat::PdfDocument::kStallLimit).c_str()});
  if (reason == ETIME)
    return ZamFillMessage(
        ZamDisplay::translate(display, "&ZamMsg015009", "the program reading it has not taken it all in %s s"),
        {seconds(plat::PdfDocument::kWaitLimit).c_str()});
  return plat::systemErrorText(reason);
}

struct Description {
  std::string device, driver, file;
};

// Device and driver end at the first two commas; the file is the rest.
bool split(const char* text, Description& out) {
  std::string all = text;
  std::size_t first = all.find(',');
  std::size_t second = first == std::string::npos ? first : all.find(',', first + 1);
  if (second == std::string::npos) return false;
  out = {all.substr(0, first), all.substr(first + 1, second - first - 1), all.substr(second + 1)};
  return !out.device.empty() && !out.driver.empty() && !out.file.empty();
}

}  // namespace

ZamPrinterPort::ZamPrinterPort(ZamDisplay* display) : ZamDumpPort(display) {}

ZamPrinterPort::~ZamPrinterPort() {
  if (getDisplay()->getDumpPort() == this) getDisplay()->endDump();
  finishDocument(true);
}

bool ZamPrinterPort::isOpen() const { return document_ && document_->isOpen(); }

int ZamPrinterPort::initDevice(const char* printer, const ZamRect* area) {
  ZamDisplay* display = getDisplay();
  finishDocument(true);
  const char* text = printer ? printer : ZamChoosePrinter(false);
  if (text == nullptr) {
    report(display, "&ZamMsg015000", "No printer has been chosen");
    setFailed();
    return 0;
  }
  Description description;
  if (!split(text, description)) {
    report(display, "&ZamMsg015001", "Bad printer description \"%s\"", text);
    setFailed();
    return 0;
  }
  std::string file = outputFile_.empty() ? description.file : outputFile_;
  int orientation = orientation_ ? orientation_ : printing().settings.orientation;
  bool landscape = orientation == plat::kOrientationLandscape;
  document_ =
      std::make_unique<plat::PdfDocument>(plat::PdfDocument::kStallLimit, plat::PdfDocument::kWaitLimit, readerWait_);
  if (!document_->open(plat::SystemPath::fromText(file), landscape)) {
    const int savedErrno = errno;
    document_.reset();
    report(display, "&ZamMsg015003", "Cannot create the print file %s: %s", file, plat::systemErrorText(savedErrno));
    setFailed();
    return 0;
  }
  openFile_ = file;
  setPaper(std::int32_t(std::lround(document_->widthPoints() * kUnitsPerPoint)),
           std::int32_t(std::lround(document_->heightPoints() * kUnitsPerPoint)));
  return ZamDumpPort::initDevice(area);
}

void ZamPrinterPort::setContext(plat::DrawingContext* context) {
  ZamDumpPort::setContext(context);
  if (context == nullptr || !isOpen()) return;
  const ZamTransformer& placed = mapping();
  const double k = 1.0 / kUnitsPerPoint;
  double x0, y0;
  placed.getTranslation(x0, y0);
  const double matrix[6] = {
      placed.getX11() * k, placed.getX21() * k, placed.getX12() * k, placed.getX22() * k, x0 * k, y0 * k};
  document_->setDeviceMatrix(matrix);
  context->setVectorPage(document_.get());
}

int ZamPrinterPort::newPage() {
  if (failed() || !isOpen()) return 0;
  if (!flushPage() || !document_->showPage()) {
    reportUnwritten(document_->error());
    setFailed();
    return 0;
  }
  ZamDumpPort::initDevice(&area());
  return 1;
}

void ZamPrinterPort::endDump() {
  // A page that could not be started was told then, and leaves an unfinished file.
  const bool told = failed();
  if (isOpen() && !told) flushPage();
  const int reason = finishDocument(!told);
  if (reason != 0 && !told) reportUnwritten(reason);
  ZamDumpPort::endDump();
}

void ZamPrinterPort::abortDump() {
  finishDocument(false);
  ZamDumpPort::endDump();
}

void ZamPrinterPort::end() {
  if (getDisplay()->getDumpPort() == this)
    getDisplay()->endDump();
  else
    endDump();
}

int ZamPrinterPort::finishDocument(bool keep) {
  if (!document_) return 0;
  // No context may keep drawing on a document that is gone.
  if (getDisplay()->getCurrentPort() == this) getDisplay()->closeDrawing();
  // A cancelled print, as one cut short by a failure, takes no file's place: only the
  // document's own temporary file goes.
  int reason = 0;
  if (!keep)
    document_->discard();
  else if (!document_->close())
    reason = document_->error();
  document_.reset();
  return reason;
}

void ZamPrinterPort::reportUnwritten(int reason) {
  if (reason == 0)
    report(getDisplay(), "&ZamMsg015005", "Cannot start a new page in %s", openFile_);
  else
    report(getDisplay(), "&ZamMsg015007", "Cannot write the print file %s: %s", openFile_,
           unwrittenReason(getDisplay(), reason));
}

const char* ZamChoosePrinter(bool ask) {
  Printing& shared = printing();
  if (ask) {
    if (!plat::runPrintDialog(shared.settings)) return nullptr;
    shared.description = "PDF,pdf," + shared.settings.outputFile;
  }
  return shared.description.c_str();
}

std::int32_t ZamGetPaperWidth(ZamPrinterPort* port) {
  if (port && port->isOpen()) return port->paperWidth();
  report(port ? port->getDisplay() : nullptr, "&ZamMsg015006", "The paper size is known only while printing");
  return 0;
}

std::int32_t ZamGetPaperHeight(ZamPrinterPort* port) {
  if (port && port->isOpen()) return port->paperHeight();
  report(port ? port->getDisplay() : nullptr, "&ZamMsg015006", "The paper size is known only while printing");
  return 0;
}

// EditStationDlg: the sheet's rows, read from the catalogue and written back to it.
#include "GUI/catalogues/AngleItem.h"
#include "GUI/catalogues/CatalogueSheet.h"
#include "GUI/catalogues/EditStationDlg.h"
#include "GUI/common/Matrix.h"
#include "model/ReadingOrder.h"
#include "model/StationList.h"
#include "zamvistra/display/messages/ZamInform.h"
#include "zamvistra/menus/matrix/ZamLabelMatrixItem.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

enum StationColumn : std::uint16_t { kName, kCountry, kLatitude, kLongitude };

const char* cellText(const Matrix* sheet, std::uint16_t column, std::uint16_t row) {
  const ZamAbstractMatrixItem* item = sheet->getItem(column, row);
  const char* text = item != nullptr ? item->getLabel() : nullptr;
  return text != nullptr ? text : "";
}

double cellAngle(const Matrix* sheet, std::uint16_t column, std::uint16_t row) {
  const auto* item = dynamic_cast<const AngleItem*>(sheet->getItem(column, row));
  return item != nullptr ? item->getValue() : 0.0;
}

// Rows go by name, then by country, in the order a reader looks them up.
std::string readingKeyOf(const EditStationDlg::Row& row) { return readingKey(row.name.str(), row.country.str()); }

}  // namespace

void EditStationDlg::fillSheet() {
  // The opener makes sure that the catalogue fits (fitsInSheet).
  const auto count = static_cast<std::uint16_t>(std::min(stations_.count(), kMostSheetRows));
  if (count == 0) return;
  std::vector<Row> rows;
  for (const auto& entry : stations_.stations()) {
    const StationListNode& station = *entry.second;
    rows.push_back(Row{station.name(), station.country(), station.getLatitude(unit_), station.getLongitude(unit_)});
  }
  sortForReading(rows, readingKeyOf);
  sheet_->insertRow(1, count);
  for (std::uint16_t index = 1; index <= count; ++index) setRow(index, rows[index - 1u]);
  selectSheetRow(sheet_, 1);
  rowSelected();
}

int EditStationDlg::rowCount() const { return sheet_->rowCount() - 1; }

EditStationDlg::Row EditStationDlg::row(std::uint16_t index) const {
  return Row{cellText(sheet_, kName, index), cellText(sheet_, kCountry, index), cellAngle(sheet_, kLatitude, index),
             cellAngle(sheet_, kLongitude, index)};
}

AppString EditStationDlg::keyOf(const Row& row) {
  StationListNode station;
  station.setName(row.name);
  station.setCountry(row.country);
  return makeSortKey(station, " ");
}

std::uint16_t EditStationDlg::findRow(const AppString& key) const {
  for (std::uint16_t index = 1; index < sheet_->rowCount(); ++index)
    if (keyOf(row(index)) == key) return index;
  return 0;
}

// The catalogue keeps one station a key, so the sheet does too: a station whose key is
// already there is not added, and its row is the one selected; the refusal is a line of
// the trace, the selected row shows the user the station he has.
std::uint16_t EditStationDlg::insertRow(const Row& added) {
  if (const std::uint16_t existing = findRow(keyOf(added))) {
    ZamTrace("erreur : deja dans le tableau");
    return existing;
  }
  const std::string addedKey = readingKeyOf(added);
  std::uint16_t index = 1;
  while (index < sheet_->rowCount() && readingKeyOf(row(index)) < addedKey) ++index;
  sheet_->insertRow(index, 1);
  setRow(index, added);
  return index;
}

void EditStationDlg::setRow(std::uint16_t index, const Row& shown) {
  sheet_->set(kName, index, new ZamLabelMatrixItem(shown.name.c_str()));
  sheet_->set(kCountry, index, new ZamLabelMatrixItem(shown.country.c_str()));
  sheet_->set(kLatitude, index, new LatitudeItem(shown.latitude, unit_));
  sheet_->set(kLongitude, index, new LongitudeItem(shown.longitude, unit_));
  sheet_->setItemAlignment(kName, index, ZamMatrix::kLeft);
  sheet_->setItemAlignment(kCountry, index, ZamMatrix::kLeft);
  sheet_->setItemAlignment(kLatitude, index, ZamMatrix::kRight);
  sheet_->setItemAlignment(kLongitude, index, ZamMatrix::kRight);
}

// From the last row up, as the catalogue has always been rebuilt; its keys order it.
void EditStationDlg::rebuildCatalogue() {
  stations_.clear();
  for (std::uint16_t index = sheet_->rowCount() - 1; index >= 1; --index) {
    const Row shown = row(index);
    stations_.add(std::make_unique<StationListNode>(shown.name, shown.country, shown.latitude, shown.longitude, unit_));
  }
}

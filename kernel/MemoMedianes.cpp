#include "kernel/MemoMedianes.h"

#include "kernel/MemoFrequence.h"

namespace kernel {
namespace {

// More than the points of every mode studied at all hours on most links; a point that finds
// its slot taken replaces the values held there.
constexpr int kCasesMemo = 2048;

}  // namespace

struct MemoMedianes::Case {
  bool occupee = false;
  char couche = ' ';
  int heure = -1;
  double lon_rad = 0.0, lat_rad = 0.0, inclinaison_rad = 0.0;
  MedianesPoint valeurs;
};

MemoMedianes::MemoMedianes() : cases_(std::make_unique<Case[]>(kCasesMemo)) {}

MemoMedianes::~MemoMedianes() = default;

bool MemoMedianes::trouve(const PointReflexion& point, int heure, MedianesPoint*& valeurs) {
  Case& c =
      cases_[caseMemo({point.lon_rad, point.lat_rad, point.inclinaison_rad, static_cast<double>(heure)}, kCasesMemo)];
  valeurs = &c.valeurs;
  const bool memes = c.occupee && c.couche == point.couche && c.heure == heure && c.lon_rad == point.lon_rad &&
                     c.lat_rad == point.lat_rad && c.inclinaison_rad == point.inclinaison_rad;
  if (!memes) {
    c.occupee = true;
    c.couche = point.couche;
    c.heure = heure;
    c.lon_rad = point.lon_rad;
    c.lat_rad = point.lat_rad;
    c.inclinaison_rad = point.inclinaison_rad;
  }
  return memes;
}

}  // namespace kernel

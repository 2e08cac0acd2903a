#include "kernel/ionosphere/MemoMedianes.h"

#include "kernel/run/KernelConstants.h"
#include "kernel/skywave/MemoFrequence.h"

namespace kernel {

struct MemoMedianes::Heure {
  bool connue = false;
  MedianesPoint valeurs;
};

struct MemoMedianes::Point {
  char couche = ' ';
  double lon_rad = 0.0, lat_rad = 0.0, inclinaison_rad = 0.0;
  std::unique_ptr<Heure[]> heures;  // null: a free place of the table

  bool est(const PointReflexion& p) const {
    return couche == p.couche && lon_rad == p.lon_rad && lat_rad == p.lat_rad && inclinaison_rad == p.inclinaison_rad;
  }
};

MemoMedianes::MemoMedianes() : table_(std::make_unique<Point[]>(kPoints)) {}

MemoMedianes::~MemoMedianes() = default;

bool MemoMedianes::trouve(const PointReflexion& point, int heure, MedianesPoint*& valeurs) {
  valeurs = nullptr;
  if (heure < 0 || heure >= kHours) return false;
  // Open addressing: from the point's place, the next ones in turn until the point or a free one.
  std::size_t i = caseMemo({point.lon_rad, point.lat_rad, point.inclinaison_rad}, kPoints);
  for (int essai = 0; essai < kPoints; ++essai, i = (i + 1) % kPoints) {
    Point& p = table_[i];
    if (!p.heures) {
      if (2 * points_ >= kPoints) return false;  // kept at most half full, so that searches stay short
      p.couche = point.couche;
      p.lon_rad = point.lon_rad;
      p.lat_rad = point.lat_rad;
      p.inclinaison_rad = point.inclinaison_rad;
      p.heures = std::make_unique<Heure[]>(kHours);
      ++points_;
    } else if (!p.est(point)) {
      continue;
    }
    Heure& h = p.heures[heure];
    valeurs = &h.valeurs;
    const bool connue = h.connue;
    h.connue = true;
    return connue;
  }
  return false;
}

}  // namespace kernel

#include "kernel/MemoReflexion.h"

#include <cstdint>
#include <cstring>
#include <initializer_list>

namespace kernel {
namespace {

constexpr int kCasesMemo = 256;

}  // namespace

struct MemoReflexion::Case {
    bool occupee = false;
    Cle cle{};
    ValeursReflexion valeurs;
};

MemoReflexion::MemoReflexion() : cases_(std::make_unique<Case[]>(kCasesMemo)) {}

MemoReflexion::~MemoReflexion() = default;

bool MemoReflexion::trouve(const Cle& cle, ValeursReflexion*& valeurs)
{
    std::uint64_t hache = 0;
    for (double v : {cle.fv_mhz, cle.fc_mhz, cle.h0_km, cle.ym_km, cle.theta_rad}) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        hache = (hache ^ bits ^ (bits >> 29)) * 0x9E3779B97F4A7C15ull;
    }
    Case& c = cases_[static_cast<std::size_t>(hache >> 54) % kCasesMemo];
    valeurs = &c.valeurs;
    const bool memes = c.occupee && c.cle.fv_mhz == cle.fv_mhz && c.cle.fc_mhz == cle.fc_mhz &&
                       c.cle.h0_km == cle.h0_km && c.cle.ym_km == cle.ym_km && c.cle.theta_rad == cle.theta_rad;
    if (!memes) {
        c.occupee = true;
        c.cle = cle;
    }
    return memes;
}

}  // namespace kernel

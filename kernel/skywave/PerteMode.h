#pragma once

#include "kernel/geometry/GeometrieMode.h"
#include "kernel/run/KernelConstants.h"

namespace kernel {

// Loss in dB of the ground reflections of a mode at f_mhz: every ground point but
// the last, which is the receiver, at the mode's elevation.
double pertesReflexionSol(const GeometrieMode& geometrie, double f_mhz);

// Losses of a sky-wave mode that no term of the chain stands for (sporadic
// focusing and defocusing, polarisation coupling, scattering, ...): the term Lz
// that ITU-R Recommendation P.533-14 (section 5.2.1) adds to every mode of its
// short-path method, at the value it recommends (and its Study Group's reference
// software uses). Its per-reflection ground loss is not added on top: the
// Fresnel losses of the ground points stand for it.
constexpr double kPerteNonIncluse_db = 9.14;

// Propagation loss ("AFF") in dB of a mode: absorption term X(f), mode constant A,
// the ground reflections and the losses not otherwise included.
double perteMode(double absorption, double termeA, double pertesSol_db);

// Loss in dB by which a mode's monthly median falls as the frequency approaches its MUF.
// On the days whose MUF lies below f the mode carries nothing; on the share S of days
// whose MUF reaches f its signal spreads about its median with the day-to-day deviation
// sigma = 6.24 dB (the lower-decile deviation of 8 dB far below the MUF of Recommendation
// ITU-R P.842, Table 2, over 1.2816). The median over all days is the quantile
// 1 - 0.5 / S of the open days: L = -sigma PhiInv(1 - 0.5 / S), 0 at S = 1. As S falls to
// 0.5 the median falls to nothing; the loss is capped at the loss that the short-path
// method of Recommendation ITU-R P.533 puts just above the basic MUF (its constant term,
// as the Study Group's reference software computes it).
constexpr double kPlafondApprocheMuf_db = 5.0;
// The cap of F modes on paths over 3000 km.
constexpr double kPlafondApprocheMufLong_db = 8.0;

// The cap for a mode of the given layer letters (the mode table's, 'X' unused) on a path
// of longueur_km: 8 dB for modes reflected by the F layer alone on paths over 3000 km,
// else 5 dB.
double plafondApprocheMuf_db(const char* couches, double longueur_km);

// The law above for a share S of open days (0 to 1) and a cap in dB.
double perteMedianeApprocheMuf_db(double part, double plafond_db);

// The loss at f_mhz, S from the mode's MUF at 10, 50 and 90 % of the days by the normal
// law on which the kernel's probability rule stands. 0 when the spread is not known (no
// MUF, or no median).
double perteApprocheMuf_db(double f_mhz, const double (&mufDeciles_mhz)[kNombreDecilesMuf], double plafond_db);

// Field strength ("CHAMP") in dB above 1 uV/m from the transmitter power in kW,
// the antenna gains in dB (each floored at -30 dB) and the loss.
double champMode(double puissance_kw, double gainEmission_db, double gainReception_db, double perte_db);
// The same from the power in dB above 1 kW (puissanceEmise_db), taken once per link.
double champModeDb(double puissance_dbkw, double gainEmission_db, double gainReception_db, double perte_db);
double puissanceEmise_db(double puissance_kw);

// An antenna gain as every caller takes it: never below -30 dB.
double gainPlancher(double gain_db);

}  // namespace kernel

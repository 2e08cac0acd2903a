#pragma once
// From the basic MUF of a control point to the operational MUF, which allows
// for the power and gain of the transmitter.

namespace kernel {

// Season 1..4 of month mois at latitude lat_rad (southern hemisphere shifted).
int saisonMuf(int mois, double lat_rad);

// Ratio of operational to basic MUF by season (1..4) and local hour (0..23).
double rapportMufOperationnelle(int saison, int heureLocale);

// Operational MUF (MHz) from the basic MUF, the gyrofrequency at the point,
// the transmitter power in kW and its antenna gain in dB, the season and
// the local hour of the point.
double mufOperationnelle(double mufBase_mhz, double gyrofrequence_mhz, double puissance_kw, double gain_db, int saison,
                         int heureLocale);

// Local hour (0..23) at east longitude lon_rad and universal hour heure.
int heureLocale(double lon_rad, int heure);

}  // namespace kernel

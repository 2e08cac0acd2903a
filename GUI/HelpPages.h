#pragma once
// The pages of the windowed program's help (the files of its help directory), by window.

inline constexpr char kHelpIndexPage[] = "hlv_index.htm";
inline constexpr char kMainWindowHelpPage[] = "hlv_fenetre_principale.htm";
inline constexpr char kLinkHelpPage[] = "hlv_liaison.htm";
inline constexpr char kResultsHelpPage[] = "hlv_resultats.htm";
// The antenna catalogue editor and the wizard that adds an antenna to it.
inline constexpr char kAntennaHelpPage[] = "hlv_editeur_antennes.htm";
inline constexpr char kStationHelpPage[] = "hlv_editeur_stations.htm";
inline constexpr char kIR5HelpPage[] = "hlv_editeur_indices.htm";

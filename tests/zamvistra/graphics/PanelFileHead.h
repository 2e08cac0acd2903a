// The generation date and the head of the panel files the graphics tests read and write.
#pragma once

// Written as the generation date, so that a written panel can be compared byte for byte.
inline constexpr const char* kPanelFileDate = "Wed Mar 04 09:19:17 1998";

// The head of a panel file with one palette: white on red in the default font.
inline constexpr const char* kOnePalettePanelHead =
    "// Zam Version: 3.0\n// File generated: Wed Mar 04 09:19:17 1998\n"
    "// Creator class: ZamContainerOutput\n"
    "Palettes 1\n0 \"white\" \"red\" \"default\" \"StockedDefaultGui\" 0 solid solid 0 0 0\n";

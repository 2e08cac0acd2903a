// Registers the chart, chart data and scale classes (once); the graphic module
// does so when it registers its own classes.
#pragma once

void ZamChartModuleInit();

// Registers the chart and chart data classes (once); the graphic module
// does so when it registers its own classes.
#pragma once

void ZamChartModuleInit();

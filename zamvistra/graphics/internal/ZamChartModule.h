// Registers the chart, chart data, scale and gauge classes (once); the graphic module
// does so when it registers its own classes.
#pragma once

void ZamChartModuleInit();

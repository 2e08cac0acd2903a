// Registers the chart and gauge interactors (once); the view interactor
// module does so after its own.
#pragma once

void ZamChartInteractorModuleInit();

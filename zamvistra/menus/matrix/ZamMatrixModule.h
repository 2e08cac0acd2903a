// The matrix classes' records and look handlers, registered once.
#pragma once

void ZamMatrixModuleInit();

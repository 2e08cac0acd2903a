// The menu classes' records, accessor names and look handlers, registered
// once.
#pragma once

void ZamMenuModuleInit();

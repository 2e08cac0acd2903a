#pragma once
// Starting a browser on a page without waiting for it. No shell is involved: the browser
// is a program and the page its one argument, so neither can inject a command. Both are
// system paths (SystemPath.h).

#include "platform/SystemPath.h"

namespace plat {

// Starts browser (looked up in PATH when it has no "/") with page as its one argument,
// in a session of its own so that it outlives a closed terminal of ours. Answers whether
// it could be started. Browsers started earlier are reaped once they have ended, so none
// stays a zombie.
bool launchBrowser(const SystemPath& browser, const SystemPath& page);

}  // namespace plat

// Whether standard error is a terminal, for the progress line.
#pragma once

namespace stavkoll::mkdict {

bool StderrIsTerminal();

}  // namespace stavkoll::mkdict

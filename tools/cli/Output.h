// Output.h: a program's exit status, checked against what it printed on stdout.
#pragma once

#include <string>

namespace slipway::cli {

/// `code`, or 1 when what the program wrote to stdout did not all get there (a full disc, a
/// closed pipe): a report cut short is not a success. Said on stderr as "PROGRAM: cannot write
/// the output: REASON".
int ExitCodeAfterOutput(int code, const std::string& program);

}  // namespace slipway::cli

#include "cli/commands.h"

namespace orvanta::cli {

void AddCaseCommands(CLI::App&, int&) {}

}  // namespace orvanta::cli

#include "cli/commands.h"

namespace orvanta::cli {

void AddCoolantCommand(CLI::App&, int&) {}

}  // namespace orvanta::cli

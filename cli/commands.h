// The subcommands of orvanta-calc. Each adds itself to the application; its
// callback leaves the process exit code in exitCode (0 done, 1 calculation
// failure, 2 usage error).
#pragma once

#include <CLI/CLI.hpp>
#include <string>

namespace orvanta::cli {

// A group of subcommands: one missing or unknown names what was given and the
// ones accepted, exit code 2.
void AddCommandGroup(CLI::App& group, const std::string& name, int& exitCode);

void AddWaterCommand(CLI::App& app, int& exitCode);    // water ts|hsw|…|state|sat|psat
void AddCoolantCommand(CLI::App& app, int& exitCode);  // coolant cp|prop|state
void AddCaseCommand(CLI::App& app, int& exitCode);     // case
void AddSweepCommand(CLI::App& app, int& exitCode);    // sweep
void AddDiagramCommand(CLI::App& app, int& exitCode);  // diagram
void AddSolveCommand(CLI::App& app, int& exitCode);    // solve
void AddSizeCommand(CLI::App& app, int& exitCode);     // size

}  // namespace orvanta::cli

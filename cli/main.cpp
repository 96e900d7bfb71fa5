// orvanta-calc: the heat-balance routines from the command line.
#include <iostream>

#include "cli/commands.h"
#include "cli/number_command.h"

int main(int argc, char** argv) {
    CLI::App app{"Orvanta steam-generator calculator"};
    app.name("orvanta-calc");
    app.require_subcommand(1);
    int exitCode = 0;
    orvanta::cli::AddWaterCommand(app, exitCode);
    orvanta::cli::AddCoolantCommand(app, exitCode);
    orvanta::cli::AddCaseCommand(app, exitCode);
    orvanta::cli::AddSweepCommand(app, exitCode);
    orvanta::cli::AddDiagramCommand(app, exitCode);
    orvanta::cli::AddSolveCommand(app, exitCode);
    try {
        app.parse(argc, argv);
        orvanta::cli::FlushOutput();
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        app.exit(e);
        return 2;
    } catch (const orvanta::cli::OutputError& e) {
        std::cerr << "error: " << e.what() << '\n';
        return 1;
    }
    return exitCode;
}

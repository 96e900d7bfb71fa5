// orvanta-calc: the heat-balance routines from the command line.
#include <iostream>

#include "cli/arguments.h"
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
    orvanta::cli::AddSizeCommand(app, exitCode);
    try {
        app.parse(orvanta::cli::ParserWords(app, argc, argv));
        orvanta::cli::FlushOutput();
    } catch (const CLI::CallForHelp& e) {
        app.exit(e);
        return orvanta::cli::HelpWritten();
    } catch (const CLI::CallForAllHelp& e) {
        app.exit(e);
        return orvanta::cli::HelpWritten();
    } catch (const CLI::ParseError& e) {
        return orvanta::cli::ReportUsageError(app, e);
    } catch (const orvanta::cli::OutputError& e) {
        std::cerr << "error: " << e.what() << '\n';
        return 1;
    }
    return exitCode;
}

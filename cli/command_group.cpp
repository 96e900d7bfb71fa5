/*
 * Makes a CLI11 app a group of at most one subcommand. When none ran, it reports the missing or
 * unknown name and the accepted ones, and sets the exit code to 2.
 */
#include <iostream>
#include <string>

#include "cli/commands.h"
#include "common/user_text.h"

namespace orvanta::cli {

void AddCommandGroup(CLI::App& group, const std::string& name, int& exitCode) {
    group.require_subcommand(0, 1);
    // Keeps an unknown command word in remaining() instead of letting CLI11 refuse it, so the
    // callback can quote it.
    group.allow_extras();
    group.callback([&group, name, &exitCode] {
        // The group's callback also runs when a subcommand was chosen; it then leaves the exit
        // code to that subcommand.
        if (!group.get_subcommands().empty()) return;
        std::string accepted;
        for (const CLI::App* sub : group.get_subcommands([](const CLI::App*) { return true; }))
            accepted += (accepted.empty() ? "" : ", ") + sub->get_name();
        const std::vector<std::string> given = group.remaining();
        std::cerr << "error: "
                  << (given.empty() ? "a " + name + " command is required"
                                    : "unknown " + name + " command '" + UserText(given[0]) + "'")
                  << " (one of " << accepted << ")\n"
                  << "usage: orvanta-calc " << name << " COMMAND ..., see orvanta-calc " << name
                  << " --help\n";
        exitCode = 2;
    });
}

}  // namespace orvanta::cli

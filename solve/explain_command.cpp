// SPDX-License-Identifier: MIT
#include "solve/explain_command.h"

#include "solve/step_commands.h"
#include "solve/step_finder.h"
#include "solve/techniques.h"

namespace solve {

std::optional<std::string> explainCommand(const Position& position, std::string_view words,
                                          std::string& error) {
    int technique = techniqueIndex(words);
    if (technique < 0) {
        // The same reason `steps` gives.
        std::optional<std::string> none = stepsCommand(position, words, error);
        return none;
    }
    std::string out;
    std::vector<Step> steps = allSteps(position, technique);
    for (const Step& s : steps) {
        out += stepLine(s) + "ja " + s.japanese + "\nen " + s.english + '\n';
    }
    return out + "explain " + std::string(words) + ' ' + std::to_string(steps.size()) + '\n';
}

}  // namespace solve

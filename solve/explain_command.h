// SPDX-License-Identifier: MIT
// `explain ID`: every instance of technique ID with the sentence that names it, as the step
// finder's script prints it (each line ending in '\n'):
//   step ID DIGITS: TOKENS   the step line (solve/step_commands.h)
//   ja SENTENCE              its Japanese sentence
//   en SENTENCE              its English one
// then "explain ID N". A chain's sentence holds it in the players' notation.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "solve/position.h"

namespace solve {

// None with the reason in `error` for an unknown ID.
std::optional<std::string> explainCommand(const Position& position, std::string_view words,
                                          std::string& error);

}  // namespace solve

// SPDX-License-Identifier: MIT
// How much of a hint the player asked to see: the technique's name alone, the cells of its
// pattern, or the whole step (its roles, what it concludes, its units and its links).
#pragma once

enum class HintDetail { Name, Cells, Whole };

#pragma once

#include "EditMarks.h"
#include "EditState.h"

// The edit surface's selection state as the page history keeps it with each step.
pls::page::EditMarks TakeMarks(const EditState& state);
// Puts the selection state back as it was taken; what is no longer on the page stays empty.
void PutMarks(EditState& state, const pls::page::EditMarks& marks);

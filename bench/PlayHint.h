#pragma once
// A hint carried out on the position as the player takes it, for the benches
// that play whole games by hints.

#include "model/Hint.h"
#include "model/Position.h"
#include "model/Solver.h"

// Its domino laid or its proposed marks set; false, and nothing changed, for
// a hint that gives neither.
inline bool PlayHint(TPosition& position, const THint& hint)
{
    if (hint.Kind == THintKind::Lay) {
        LayDomino(position, hint.Domino);
        return true;
    }
    if (hint.Kind == THintKind::Marks) {
        for (const TPlacement& mark : hint.ProposedMarks)
            position.EdgeMarks.Toggle(mark.Anchor, mark.Partner);
        return true;
    }
    return false;
}

#pragma once
// The colour of a number on the board: black or white, whichever stands out
// more from the colour under it by the WCAG 2 contrast ratio. On every colour
// the renderer gives a domino the better of the two reads at least 4.5:1.

#include "model/Types.h"
#include "platform/Color.h"
#include "platform/Contrast.h"

// White only where it reads better than black; black on a tie.
inline TColor NumberColor(TColor ground)
{
    return ContrastRatio(clWhite, ground) > ContrastRatio(clBlack, ground) ? clWhite : clBlack;
}

#pragma once
// Which items of "Schwierigkeit" can be chosen at the size on the board: a
// level the generator does not make at that size is greyed, and its tooltip
// (which a screen reader reads as its description) says why.

class TRadioGroup;

// Enables the group's items made at rows and disables the others.
void OfferLevelsAt(TRadioGroup& group, int rows);

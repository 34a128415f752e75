#pragma once
// Whether a hint's chain holds, replayed link by link on the candidates of
// the position it was found on: every assumed domino still fits where it is
// assumed, every domino laid has the one place left its reason names, every
// placement ruled out goes by the reason its link names, and every cell or
// domino said to be left with no place has none. The chain's maker drops
// the links it holds without. No Qt here.

#include <vector>

#include "model/Candidates.h"
#include "model/HintChain.h"

bool ChainHolds(const TCandidates& state, const std::vector<TLink>& chain);

// The same, and each link ruled out by parity names the odd group as it
// finds it (a chain with links dropped closes in a larger group).
bool ChainHoldsTellingGroups(const TCandidates& state, std::vector<TLink>& chain);

#pragma once
// The one table of the levels: each level's id, its key for files and the
// command line, its English key for the command line, its name as the player reads it, and the rules it adds to
// those below it, in the order of difficulty. The rules, the rating, the
// generator, the window, the help and the benchmarks all read it. No Qt here.

#include <array>
#include <span>
#include <string_view>

// The name is a German source text that the window passes through Qt's
// translation (QCoreApplication::translate("Level", name)); lupdate finds it
// by this marker, which Qt defines the same way.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

// The levels in the order of their difficulty; each has the rules of the ones
// below. None is "Zufall", the deal with no rules at all, and as a rating:
// no level's rules lay every domino.
enum class TLevel { None, Leicht, Mittel, Schwer, SehrSchwer, Extrem };

enum class TRule {
    None,
    CellSingle,
    PairSingle,
    PairCoversCell,
    CellUsesPair,
    Parity,
    Set,
    Assumption,
    DeepAssumption,
};

struct TLevelInfo {
    TLevel Id = TLevel::None;
    const char* Key = "";
    // The command line takes it beside the key, and names it in English.
    const char* EnglishKey = "";
    const char* Name = "";
    // The rules this level adds, cheapest first; None where it adds fewer.
    std::array<TRule, 2> Rules{};
};

// "Zufall" first, then the levels from the easiest up.
inline constexpr std::array<TLevelInfo, 6> LevelTable{{
    {TLevel::None, "zufall", "random", QT_TRANSLATE_NOOP("Level", "Zufall"), {}},
    {TLevel::Leicht, "leicht", "easy", QT_TRANSLATE_NOOP("Level", "Leicht"), {TRule::CellSingle, TRule::PairSingle}},
    {TLevel::Mittel, "mittel", "medium", QT_TRANSLATE_NOOP("Level", "Mittel"), {TRule::PairCoversCell, TRule::CellUsesPair}},
    {TLevel::Schwer, "schwer", "hard", QT_TRANSLATE_NOOP("Level", "Schwer"), {TRule::Parity, TRule::Set}},
    {TLevel::SehrSchwer, "sehr-schwer", "very-hard", QT_TRANSLATE_NOOP("Level", "Sehr schwer"), {TRule::Assumption, TRule::None}},
    {TLevel::Extrem, "extrem", "extreme", QT_TRANSLATE_NOOP("Level", "Extrem"), {TRule::DeepAssumption, TRule::None}},
}};

// The levels with rules, easiest first: those a puzzle can be rated and dealt at.
inline constexpr std::span<const TLevelInfo> RuledLevels{LevelTable.data() + 1, LevelTable.size() - 1};

const TLevelInfo& LevelInfo(TLevel level);
// The level whose key is key, or null.
const TLevelInfo* LevelOfKey(std::string_view key);
// The level a command line names by its key or its English key, or null.
const TLevelInfo* LevelOfName(std::string_view name);
// The level a rule belongs to.
TLevel LevelOf(TRule rule);
// The level just below (None below the easiest), and just above (None above
// the hardest).
TLevel LevelBelow(TLevel level);
TLevel LevelAbove(TLevel level);

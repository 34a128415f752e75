// Quorvane: the levels by the keys the command line names them with.
#pragma once

#include <optional>
#include <string>

#include "model/Rules.h"

// zufall, leicht, mittel, schwer, sehr-schwer; nothing for any other key.
inline std::optional<TLevel> LevelOfKey(const std::string& key)
{
    if (key == "zufall")
        return TLevel::None;
    if (key == "leicht")
        return TLevel::Leicht;
    if (key == "mittel")
        return TLevel::Mittel;
    if (key == "schwer")
        return TLevel::Schwer;
    if (key == "sehr-schwer")
        return TLevel::SehrSchwer;
    return {};
}

#include "model/Labels.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace {
// One field of the format for 0..99: right-aligned in two characters.
void PutField(char* field, std::int32_t value)
{
    field[0] = value >= 10 ? static_cast<char>('0' + value / 10) : ' ';
    field[1] = static_cast<char>('0' + value % 10);
}

std::string FormatLabel(std::int32_t larger, std::int32_t smaller)
{
    // Every label of the game has values 1..9; writing the seven characters
    // directly keeps a new puzzle's 45 labels off the printf machinery. The
    // result is exactly what the format gives.
    if (larger >= 0 && larger <= 99 && smaller >= 0 && smaller <= 99) {
        std::string label = "   -   ";
        PutField(&label[0], larger);
        PutField(&label[5], smaller);
        return label;
    }
    // Room for two full 32-bit values with their signs and the separator.
    char text[32];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    const int length = std::snprintf(text, sizeof text, LabelFormat, larger, smaller);
#pragma GCC diagnostic pop
    return std::string(text, length > 0 ? static_cast<std::size_t>(length) : 0);
}
} // namespace

std::string DominoLabel(std::int32_t a, std::int32_t b)
{
    return b < a ? FormatLabel(a, b) : FormatLabel(b, a);
}

bool ParseLabel(const std::string& text, std::int32_t& high, std::int32_t& low)
{
    // The game's labels have seven characters: read them without scanf, as
    // every position read goes through the whole available list.
    const auto field = [&text](std::size_t at) {
        const char tens = text[at];
        const char ones = text[at + 1];
        if (ones < '0' || ones > '9' || (tens != ' ' && (tens < '1' || tens > '9')))
            return -1;
        return (tens == ' ' ? 0 : (tens - '0') * 10) + (ones - '0');
    };
    int a = 0;
    int b = 0;
    if (text.size() == 7 && text.compare(2, 3, " - ") == 0) {
        a = field(0);
        b = field(5);
        if (a < 0 || b < 0)
            return false;
    } else {
        int end = 0;
        if (std::sscanf(text.c_str(), "%d - %d%n", &a, &b, &end) != 2 ||
            static_cast<std::size_t>(end) != text.size())
            return false;
    }
    if (DominoLabel(a, b) != text)
        return false;
    high = a;
    low = b;
    return true;
}

std::string SpokenLabel(std::int32_t a, std::int32_t b)
{
    std::string label = DominoLabel(a, b);
    // Fields are padded on the left only: dropping every doubled blank and the
    // leading one leaves "4 - 3".
    std::string spoken;
    for (const char ch : label)
        if (ch != ' ' || (!spoken.empty() && spoken.back() != ' '))
            spoken += ch;
    return spoken;
}

void SortDominoes(std::vector<TDomino>& set)
{
    // A domino is nothing but its two values, so equal keys are equal records
    // and any correct sort leaves the same sequence as the plain exchange sort.
    std::sort(set.begin(), set.end(), [](const TDomino& x, const TDomino& y) {
        return x.A < y.A || (x.A == y.A && x.B < y.B);
    });
}

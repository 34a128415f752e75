/*
 * Makes puzzle code texts from a seed and gives the verdict that a reader of such texts must
 * match. MakeCodeText deals a random full domino set onto a random tiling, writes it with
 * PlainCode and then, by kind, spreads blanks through it, damages it or builds something else.
 * JudgeCode goes the other way: it strips blanks, reads the size and the digits and stops at the
 * first fault, so the order of its checks decides which sentence comes out. Nothing is kept
 * between calls; one generator, seeded in MakeCodeText, is passed down to the helpers.
 */
#include "SoakCodes.h"

#include <algorithm>
#include <array>
#include <functional>
#include <random>

#include "AllCompletions.h"

namespace soak {
namespace {

bool Blank(char ch) { return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r'; }

// A number read from the front of text at i, or -1 when none stands there.
int ReadNumber(const std::string& text, std::size_t& i)
{
    // -1 means no digit was seen, which keeps it apart from a typed 0. The bound in the loop
    // prevents overflow: from 1234567 it takes 123456 and leaves i on the 7, where JudgeCode finds
    // neither x nor colon and refuses the text.
    int value = -1;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9' && value < 100000; ++i)
        value = (value < 0 ? 0 : value * 10) + (text[i] - '0');
    return value;
}

struct Cell {
    int c, r;
};

// A random domino tiling of cols x rows: the first free cell row by row
// takes its right or its lower neighbour; a last row that leaves a cell
// alone starts over, and after many tries every column or row is split
// into pairs, as one of them always can be.
std::vector<std::array<Cell, 2>> Tiling(int cols, int rows, std::mt19937& rng)
{
    for (int attempt = 0; attempt < 200; ++attempt) {
        std::vector<std::vector<bool>> taken(std::size_t(cols + 2), std::vector<bool>(std::size_t(rows + 2), false));
        std::vector<std::array<Cell, 2>> dominoes;
        bool stuck = false;
        for (int r = 1; r <= rows && !stuck; ++r) {
            for (int c = 1; c <= cols && !stuck; ++c) {
                if (taken[std::size_t(c)][std::size_t(r)])
                    continue;
                const bool right = c < cols && !taken[std::size_t(c + 1)][std::size_t(r)];
                // No look at taken is needed: only a domino laid down from this very cell could
                // have filled the one below.
                const bool down = r < rows;
                if (!right && !down) {
                    stuck = true;
                    break;
                }
                const bool across = right && (!down || std::uniform_int_distribution<int>(0, 1)(rng) == 0);
                const Cell other = across ? Cell{c + 1, r} : Cell{c, r + 1};
                taken[std::size_t(c)][std::size_t(r)] = true;
                taken[std::size_t(other.c)][std::size_t(other.r)] = true;
                dominoes.push_back({Cell{c, r}, other});
            }
        }
        if (!stuck)
            return dominoes;
    }
    // With cols = rows + 1 one of the two is even: 6 x 5 gets three pairs in each of its 5 rows, 5
    // x 4 two pairs in each of its 5 columns.
    std::vector<std::array<Cell, 2>> dominoes;
    for (int c = 1; c <= cols; ++c)
        for (int r = 1; r <= rows; ++r)
            if (cols % 2 == 0 && c % 2 == 1)
                dominoes.push_back({Cell{c, r}, Cell{c + 1, r}});
            else if (cols % 2 != 0 && r % 2 == 1)
                dominoes.push_back({Cell{c, r}, Cell{c, r + 1}});
    return dominoes;
}

// A full set dealt onto a random tiling of a random size, row by row.
std::vector<int> DealtNumbers(int rows, std::mt19937& rng)
{
    // The set has rows * (rows + 1) / 2 dominoes, just enough for cols * rows cells: 4 rows give
    // 10 dominoes for 20 cells. So set and tiling run out together and no 0 stays in numbers.
    const int cols = rows + 1;
    std::vector<std::array<int, 2>> set;
    for (int a = 1; a <= rows; ++a)
        for (int b = a; b <= rows; ++b)
            set.push_back({a, b});
    std::shuffle(set.begin(), set.end(), rng);
    const auto tiling = Tiling(cols, rows, rng);
    std::vector<int> numbers(std::size_t(cols * rows), 0);
    for (std::size_t i = 0; i < tiling.size() && i < set.size(); ++i) {
        const bool turned = std::uniform_int_distribution<int>(0, 1)(rng) == 1;
        numbers[std::size_t((tiling[i][0].r - 1) * cols + tiling[i][0].c - 1)] = set[i][turned ? 1 : 0];
        numbers[std::size_t((tiling[i][1].r - 1) * cols + tiling[i][1].c - 1)] = set[i][turned ? 0 : 1];
    }
    return numbers;
}

// Blanks, tabs and line breaks here and there, and sometimes a capital X.
std::string Spread(const std::string& code, std::mt19937& rng)
{
    static constexpr std::array<const char*, 5> blanks{" ", "\t", "\n", "\r\n", "  "};
    std::string out;
    for (const char ch : code) {
        // One character in six gets a blank in front, even inside a 10, so JudgeCode has to strip
        // blanks before it reads the size.
        if (std::uniform_int_distribution<int>(0, 5)(rng) == 0)
            out += blanks[std::size_t(std::uniform_int_distribution<int>(0, int(blanks.size()) - 1)(rng))];
        out += ch == 'x' && std::uniform_int_distribution<int>(0, 1)(rng) == 0 ? 'X' : ch;
    }
    return out + (std::uniform_int_distribution<int>(0, 1)(rng) == 0 ? "\n" : "");
}

} // namespace

// Each number must be 0 to 9 to become one digit; the largest board, 10 x 9, just fits.
std::string PlainCode(int cols, int rows, const std::vector<int>& numbers)
{
    std::string code = std::to_string(cols) + "x" + std::to_string(rows) + ":";
    for (const int n : numbers)
        code += char('0' + n);
    return code;
}

CodeVerdict JudgeCode(const std::string& typed)
{
    CodeVerdict v;
    std::string text;
    for (const char ch : typed)
        if (!Blank(ch))
            text += ch;
    if (text.empty()) {
        v.fault = QStringLiteral("Der Code ist leer.");
        return v;
    }
    std::size_t i = 0;
    const int cols = ReadNumber(text, i);
    const bool cross = i < text.size() && (text[i] == 'x' || text[i] == 'X');
    i += cross ? 1 : 0;
    const int rows = cross ? ReadNumber(text, i) : -1;
    // Catches a missing number, as in x5:123, another sign in place of the x, and a text that ends
    // before its colon.
    if (cols < 0 || !cross || rows < 0 || i >= text.size() || text[i] != ':') {
        v.fault = QStringLiteral("Der Code beginnt nicht mit der Größe, etwa „6x5:“.");
        return v;
    }
    ++i;
    v.cols = cols;
    v.rows = rows;
    // This must come before cols and rows are multiplied: ReadNumber lets through values up to
    // 999999, whose product would not fit an int. From here on it is at most 90.
    if (rows < 4 || rows > 9 || cols != rows + 1) {
        v.fault = QStringLiteral("Die Größe %1 x %2 gibt es nicht, nur 5 x 4, 6 x 5, 7 x 6, 8 x 7, 9 x 8 und 10 x 9.").arg(cols).arg(rows);
        return v;
    }
    for (std::size_t k = i; k < text.size(); ++k) {
        if (text[k] < '0' || text[k] > '9') {
            // The soak's bad characters are printable ASCII.
            v.fault = QStringLiteral("Der Code enthält das Zeichen „%1“; nach dem Doppelpunkt stehen nur Ziffern.").arg(QChar(text[k]));
            return v;
        }
        v.numbers.push_back(text[k] - '0');
    }
    if (int(v.numbers.size()) != cols * rows) {
        v.fault = QStringLiteral("Der Code hat %1 Ziffern statt %2.").arg(v.numbers.size()).arg(cols * rows);
        return v;
    }
    for (std::size_t k = 0; k < v.numbers.size(); ++k)
        if (v.numbers[k] < 1 || v.numbers[k] > rows) {
            v.fault = QStringLiteral("Die Ziffer %1 an Stelle %2 passt nicht: Bei %3 Zeilen gehen die Zahlen von 1 bis %3.")
                          .arg(v.numbers[k])
                          .arg(k + 1)
                          .arg(rows);
            return v;
        }
    // Total and range are right by now, so one number too many means another too few, and the
    // smallest one that is off gets named. With one 2 turned into a 4 on 6 x 5, that is the 2,
    // found 5 times instead of 6.
    for (int n = 1; n <= rows; ++n) {
        const auto times = std::count(v.numbers.begin(), v.numbers.end(), n);
        if (times != rows + 1) {
            v.fault = QStringLiteral("Die Zahl %1 kommt %2-mal vor statt %3-mal.").arg(n).arg(times).arg(rows + 1);
            return v;
        }
    }
    // The search decides on the small boards, where the soak deals a set in
    // any order; every full set it makes on a larger board lies on a tiling.
    if (rows <= 5) {
        // Indexed by column, then row, both from 1, with a ring of zeros around the board. Cell
        // (2, 3) of a 5 x 4 board comes from numbers[11].
        std::vector<std::vector<int>> values(std::size_t(cols + 2), std::vector<int>(std::size_t(rows + 2), 0));
        for (int r = 1; r <= rows; ++r)
            for (int c = 1; c <= cols; ++c)
                values[std::size_t(c)][std::size_t(r)] = v.numbers[std::size_t((r - 1) * cols + c - 1)];
        bool found = false;
        ForEachCovering(values, cols, rows, [&found](const Covering&) { return found = true; });
        if (!found) {
            v.fault = QStringLiteral("Dieses Puzzle hat keine Lösung.");
            return v;
        }
    }
    v.accepted = true;
    return v;
}

// The order of the draws ties a seed to its text, so adding, dropping or moving one changes what a
// seed yields. The other puzzle is drawn for every kind, even for Current, which does not use it.
std::string MakeCodeText(CodeText kind, std::uint32_t seed, const std::string& current)
{
    std::mt19937 rng(seed ^ 0x5DEECE66u);
    const auto uniform = [&rng](int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); };
    const int rows = uniform(4, 9);
    const std::vector<int> other = DealtNumbers(rows, rng);
    const std::string otherCode = PlainCode(rows + 1, rows, other);
    const std::string prefix = std::to_string(rows + 1) + "x" + std::to_string(rows) + ":";
    const auto changed = [&](const std::function<void(std::vector<int>&)>& change) {
        std::vector<int> numbers = other;
        change(numbers);
        return Spread(PlainCode(rows + 1, rows, numbers), rng);
    };
    switch (kind) {
    case CodeText::Current:
        return current;
    case CodeText::CurrentSpread:
        return Spread(current, rng);
    case CodeText::Other:
        return otherCode;
    case CodeText::OtherSpread:
        return Spread(otherCode, rng);
    case CodeText::Shuffled: {
        // Keep this within the rows <= 5 that JudgeCode searches: a shuffled set may have no
        // covering, and the digit counts cannot tell.
        const int small = uniform(4, 5);
        std::vector<int> numbers;
        for (int n = 1; n <= small; ++n)
            numbers.insert(numbers.end(), std::size_t(small + 1), n);
        std::shuffle(numbers.begin(), numbers.end(), rng);
        return PlainCode(small + 1, small, numbers);
    }
    case CodeText::Count:
        return changed([&](std::vector<int>& numbers) {
            if (uniform(0, 1) == 0)
                numbers.erase(numbers.begin() + uniform(0, int(numbers.size()) - 1));
            else
                numbers.insert(numbers.begin() + uniform(0, int(numbers.size())), uniform(1, rows));
        });
    case CodeText::Range:
        return changed([&](std::vector<int>& numbers) {
            // With 9 rows, 0 is the only digit out of range; testing that first also keeps uniform
            // from getting 10 as low and 9 as high.
            numbers[std::size_t(uniform(0, int(numbers.size()) - 1))] = rows == 9 || uniform(0, 1) == 0 ? 0 : uniform(rows + 1, 9);
        });
    case CodeText::Numbers:
        return changed([&](std::vector<int>& numbers) {
            int& n = numbers[std::size_t(uniform(0, int(numbers.size()) - 1))];
            // Moves 1 to rows - 1 places round the circle of numbers, so the result is in range
            // and never the old one: with 6 rows, 5 moved by 3 gives 1 + (4 + 3) % 6 = 2.
            n = 1 + (n - 1 + uniform(1, rows - 1)) % rows;
        });
    case CodeText::Size: {
        // Each pair breaks the size rule in JudgeCode, by cols != rows + 1 or by rows outside 4 to
        // 9. The digit count still fits the size.
        static constexpr std::array<std::array<int, 2>, 7> sizes{{{6, 6}, {4, 3}, {5, 5}, {11, 10}, {3, 2}, {10, 10}, {7, 5}}};
        const auto& size = sizes[std::size_t(uniform(0, int(sizes.size()) - 1))];
        std::string code = std::to_string(size[0]) + (uniform(0, 1) == 0 ? "x" : "X") + std::to_string(size[1]) + ":";
        for (int k = 0; k < size[0] * size[1]; ++k)
            code += char('1' + uniform(0, std::min(size[1], 9) - 1));
        return code;
    }
    case CodeText::Garbage:
        break;
    }
    static constexpr std::array<const char*, 7> garbage{"", " \t\n ", "hallo", "Quorvane", "x5:123", "6*5:12", "::"};
    // Ten picks: 0 to 6 are the fixed texts, 7 puts a semicolon where the colon belongs, 8 and 9
    // put a stray character somewhere behind the colon.
    const int pick = uniform(0, int(garbage.size()) + 2);
    if (pick < int(garbage.size()))
        return garbage[std::size_t(pick)];
    if (pick == int(garbage.size()))
        return prefix.substr(0, prefix.size() - 1) + ";" + otherCode.substr(prefix.size());
    // A letter or a sign among the digits.
    std::string code = otherCode;
    static constexpr std::array<char, 5> strangers{'a', 'Z', '-', '#', '.'};
    code.insert(code.begin() + uniform(int(prefix.size()), int(code.size())), strangers[std::size_t(uniform(0, 4))]);
    return code;
}

} // namespace soak

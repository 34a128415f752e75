// A mutation loop over the code reader: codes of every size, changed byte by
// byte, cut, doubled and shuffled, a fixed number of times from a fixed seed.
// Nothing may crash (the sanitizers watch), and no code may be accepted that
// is not a full set on a board of the game with a covering.
//
//     fuzz_code [COUNT [SEED]]

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "CodeFixtures.h"
#include "CodeJudge.h"
#include "model/Code.h"

namespace {

// The codes the mutations start from, good and bad.
std::vector<std::string> Seeds()
{
    std::vector<std::string> seeds = ValidCodes;
    seeds.push_back(UncoverableCode);
    return seeds;
}

// Bytes the mutations like: the code's own, blanks, and a few that are not.
const char AlphabetBytes[] = "0123456789xX: \t\r\n\x00\x07\x7f\xc3\xbc\xd9\xa3\xef\xbc\x93-+.";
const std::string Alphabet(AlphabetBytes, sizeof AlphabetBytes - 1);

std::string Mutate(std::string code, std::mt19937& random)
{
    const auto pick = [&](std::size_t n) { return n == 0 ? std::size_t{0} : std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
    const int steps = 1 + static_cast<int>(pick(4));
    for (int s = 0; s < steps; ++s) {
        switch (pick(8)) {
        case 0: // one byte changed
            if (!code.empty())
                code[pick(code.size())] = Alphabet[pick(Alphabet.size())];
            break;
        case 1: // one byte more
            code.insert(code.begin() + static_cast<std::ptrdiff_t>(pick(code.size() + 1)), Alphabet[pick(Alphabet.size())]);
            break;
        case 2: // one byte less
            if (!code.empty())
                code.erase(pick(code.size()), 1);
            break;
        case 3: { // two digits swapped: the counts stay, the covering may go
            const std::size_t colon = code.find(':');
            if (colon != std::string::npos && code.size() > colon + 2) {
                const std::size_t a = colon + 1 + pick(code.size() - colon - 1);
                const std::size_t b = colon + 1 + pick(code.size() - colon - 1);
                std::swap(code[a], code[b]);
            }
            break;
        }
        case 4: // a piece doubled
            if (!code.empty()) {
                const std::size_t from = pick(code.size());
                code.insert(pick(code.size() + 1), code.substr(from, pick(code.size() - from) + 1));
            }
            break;
        case 5: // cut off
            code.resize(pick(code.size() + 1));
            break;
        case 6: // any byte at all
            if (!code.empty())
                code[pick(code.size())] = static_cast<char>(pick(256));
            break;
        default: // a digit changed to another
            if (!code.empty())
                code[pick(code.size())] = static_cast<char>('0' + pick(10));
            break;
        }
    }
    return code;
}

} // namespace

int main(int argc, char* argv[])
{
    const long count = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 200000;
    const unsigned seed = argc > 2 ? static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10)) : 20261217U;
    std::mt19937 random(seed);
    long accepted = 0;
    const std::vector<std::string> seeds = Seeds();
    for (long i = 0; i < count; ++i) {
        const std::string code = Mutate(seeds[static_cast<std::size_t>(i) % seeds.size()], random);
        const TCodeCheck check = ReadCode(code);
        if (!Judge(code, check)) {
            std::fprintf(stderr, "fuzz_code: input %ld of seed %u\n", i, seed);
            return 1;
        }
        accepted += check.Accepted() ? 1 : 0;
    }
    std::printf("fuzz_code: %ld codes from seed %u, %ld accepted, no finding\n", count, seed, accepted);
    return 0;
}

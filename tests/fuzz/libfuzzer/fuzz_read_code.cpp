// libFuzzer's target for the code reader: any text read as a puzzle code. It
// must not crash (the sanitizers watch), and a code it accepts must be a full
// set on a board of the game with a true covering (CodeJudge.h).
//
//     fuzz_read_code [libFuzzer's options] [CORPUS...]

#include <cstdint>
#include <cstdlib>
#include <string>

#include "CodeJudge.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string code(reinterpret_cast<const char*>(data), size);
    if (!Judge(code, ReadCode(code)))
        std::abort();
    return 0;
}

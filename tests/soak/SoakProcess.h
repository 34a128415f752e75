#pragma once
// What the soak's drivers share to start themselves again as a child: the
// program's own path, a child's output read back, a number from the
// command line or the environment.

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace soak {

inline std::string Self()
{
    char path[4096];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    return length > 0 ? std::string(path, std::size_t(length)) : "/proc/self/exe";
}

inline std::string Slurp(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The number text says, or fallback for no text or one that is no number.
inline long long Number(const char* text, long long fallback)
{
    if (!text || !*text)
        return fallback;
    char* end = nullptr;
    const long long value = std::strtoll(text, &end, 10);
    return end && *end == '\0' ? value : fallback;
}

} // namespace soak

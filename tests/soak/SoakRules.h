#pragma once
// The soak's judge: the game's invariants, checked after every input, and
// what each of the game's handlers must have done, checked around every call.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class MessageRecorder;
class TMainWindow;

namespace soak {

struct Finding {
    std::string rule;    // the invariant or handler rule that broke
    std::string detail;  // what was seen instead
};

// The invariants by name, with the rule of the game each one guards.
struct InvariantInfo {
    const char* name;
    const char* guards;
};
std::vector<InvariantInfo> Invariants();

class Checker {
public:
    // Hooks into the window's handlers for its lifetime; the window outlives it.
    Checker(TMainWindow& window, MessageRecorder& messages);
    ~Checker();
    Checker(const Checker&) = delete;
    Checker& operator=(const Checker&) = delete;

    // Around every single input the player sends.
    void BeforeInput();
    void AfterInput();

    // The first thing that went wrong, if anything did.
    const std::optional<Finding>& Failure() const;

    // "Beenden" closed the window, as it must.
    bool Closed() const;

    // How often each handler ran and what came of it, for the run's figures.
    const std::map<std::string, long long>& Counts() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace soak

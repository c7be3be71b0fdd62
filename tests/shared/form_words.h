#pragma once

// Words that random sessions type into the form: what the model test plays on
// the window, and the forms the script reader's property test writes and
// reads back.

namespace valdrek::test {

// Typed texts: ordinary characters, the script's separators, a non-ASCII letter (UTF-8).
inline constexpr const char* kTypedAlphabet = "abcxyzABC0123456789 .-+,\"\\_\xC3\xA9";

// Drop-down texts that matter: list entries, near misses, unknown words.
inline constexpr const char* kDropDownWords[]
    = {"tug", "patcom", "corvette", "destroyer", "cruiser", "COSA patcom", "C-fighter", "Corvette", "corvette ",
        "frigate", "Indie", "Navy", "Alliance", "COSA", "Neutral", "Navy ", "Pirates", "Attack target",
        "Approach target", "Dock with target", "Collide with target", "Gun Platform", "Drift", "Wander", ""};

inline constexpr const char* kCoordinateWords[]
    = {"3.5", "-0.25", ".5", "3.", "12", "-20", "1.5e3", "abc", "+1.5", "0.05"};

} // namespace valdrek::test

#pragma once

#include <string>
#include <vector>

#include "engine/core/random.hpp"

/// What a path in a damaged file may be changed to.
struct Decoys {
    /// A file outside the save folder, in its parent.
    std::string victim;
    /// Real files, to be named where others belong.
    std::vector<std::string> files;
};

/// Cuts the file short or flips some bytes; or, keeping it readable, makes its values ill-typed, huge or hostile.
std::string damaged(const std::string& bytes, const Decoys& decoys, Random& chance);

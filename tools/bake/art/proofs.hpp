#pragma once

#include "bake/job.hpp"
#include "engine/graphics/bitmap.hpp"

// Pictures for checking art by eye, made from a baked data folder.

struct ProofOptions {
    /// Pixels to a room unit.
    double scale = 1;
    /// Marks origins, edges, bounds and bones.
    bool overlay = false;
    /// Empty for all skins on a sheet, and the first on a strip.
    std::string skin;
    /// How many moments of an animation a strip shows.
    int poses = 8;
};

/// The jobs that make a picture or a skeleton whose path starts so.
std::vector<Job> art_jobs_under(const Plan& plan, const std::string& prefix);

/// The pictures and resting skeletons that those jobs have made under the prefix.
Bitmap contact_sheet(const std::vector<Job>& jobs, const std::string& prefix, const std::filesystem::path& data,
                     const ProofOptions& options);

/// A row for each of those animations, or for every one when none is named.
Bitmap film_strip(const std::filesystem::path& skeleton, const std::vector<std::string>& animations,
                  const ProofOptions& options);

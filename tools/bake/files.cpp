/*
 * Reads and writes whole files as bytes and lists folders, throwing a readable reason when a file
 * cannot be opened or written.
 */
#include "bake/files.hpp"

#include <algorithm>
#include <fstream>

namespace fs = std::filesystem;

std::string read_whole(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error("cannot read " + file.string());
    std::string bytes(fs::file_size(file), '\0');
    stream.read(bytes.data(), std::ssize(bytes));
    return bytes;
}

void write_whole(const fs::path& file, std::string_view bytes) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    // The draft lies beside its target, so the rename stays within one file system and swaps the
    // complete file in.
    const fs::path draft = file.string() + ".part";
    std::ofstream stream(draft, std::ios::binary);
    stream.write(bytes.data(), std::ssize(bytes));
    stream.close();
    // Checked after closing, because buffered bytes may fail to reach the disk only then.
    if (!stream) throw std::runtime_error("cannot write " + file.string());
    fs::rename(draft, file);
}

std::vector<std::string> files_under(const fs::path& folder) {
    std::vector<std::string> names;
    if (!fs::is_directory(folder)) return names;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path().filename().string().starts_with('.')) continue;
        names.push_back(entry.path().lexically_relative(folder).generic_string());
    }
    // Folders are walked in no fixed order, and callers that join the contents into one
    // fingerprint need the same order on each run.
    std::ranges::sort(names);
    return names;
}

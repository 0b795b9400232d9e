/*
 * Gives a test its own folder on the real disk for as long as the object lives.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

/// A fresh temporary folder, removed with all that it holds.
class ScratchFolder {
public:
    ScratchFolder() {
        // `mkdtemp` overwrites the six X's in place, so the path is kept after the call.
        std::string name = std::filesystem::temp_directory_path() / "bramlecote-XXXXXX";
        if (!mkdtemp(name.data())) throw std::runtime_error("Cannot make a scratch folder");
        path_ = name;
    }
    // Two copies would share one folder, and the first to go would delete it under the other.
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        // With an error code the removal does not throw on a file system error, which in a
        // destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

    /// Plants a file, with its folders.
    void write(std::string_view name, std::string_view bytes) const {
        // Opening a file for writing does not create its folders.
        std::filesystem::create_directories((path_ / name).parent_path());
        std::ofstream(path_ / name, std::ios::binary) << bytes;
    }

private:
    std::filesystem::path path_;
};

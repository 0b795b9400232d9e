/*
 * Makes and encodes sounds by running abc2midi, FluidSynth and SoX as child processes. The
 * programs pass their results on as files in a temporary folder, and raw 32-bit floats carry the
 * samples between them and this code. Each call has a folder of its own, so the fixed file names
 * do not collide when several jobs run at once.
 */
#include "bake/sounds/programs.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "bake/files.hpp"
#include "engine/core/text.hpp"

namespace fs = std::filesystem;

namespace {

constexpr const char* sound_font = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";

/// A temporary folder for the files that programs hand to each other.
class Workbench {
public:
    Workbench() {
        std::string pattern = fs::temp_directory_path() / "bramlecote-sound-XXXXXX";
        // The X's are replaced in place, so the folder's real name is in `pattern` only after this
        // call.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        folder_ = pattern;
    }
    // A copy would remove the same folder a second time, perhaps while the other still needs it.
    Workbench(const Workbench&) = delete;
    ~Workbench() {
        // Takes the error as a value, because a destructor must not throw.
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    std::string file(const char* name) const { return folder_ / name; }

    /// Gives what the program printed.
    std::string run(std::vector<std::string> command) const {
        std::vector<char*> arguments;
        // These pointers lead into the strings of `command`, which must not change before the
        // program is started. The list has to end with a null pointer.
        for (std::string& word : command) arguments.push_back(word.data());
        arguments.push_back(nullptr);

        const std::string log = file("log");
        posix_spawn_file_actions_t redirect;
        posix_spawn_file_actions_init(&redirect);
        posix_spawn_file_actions_addopen(&redirect, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // Must come after the redirection above: errors then follow the output into the log, not
        // to where the output went before.
        posix_spawn_file_actions_adddup2(&redirect, STDOUT_FILENO, STDERR_FILENO);
        pid_t child = 0;
        // Searches the PATH, and returns the error number itself instead of setting errno.
        const int error = posix_spawnp(&child, arguments[0], &redirect, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&redirect);
        if (error != 0) throw std::runtime_error("cannot run " + command[0] + ": " + std::strerror(error));

        int status = 0;
        // The status is 0 only for a normal exit with code 0, so a program ended by a signal
        // counts as failed too.
        const bool succeeded = waitpid(child, &status, 0) == child && status == 0;
        std::string said = read_whole(log);
        if (!succeeded) throw std::runtime_error(command[0] + " failed: " + said);
        return said;
    }

private:
    fs::path folder_;
};

Samples read_samples(const std::string& file) {
    const std::string bytes = read_whole(file);
    // Bytes that do not fill a whole sample are dropped: 10 bytes give 2 samples.
    Samples sound(bytes.size() / sizeof(float));
    bytes.copy(reinterpret_cast<char*>(sound.data()), sound.size() * sizeof(float));
    return sound;
}

Samples to_mono(const Samples& stereo) {
    Samples mono(stereo.size() / 2);
    // Left and right alternate in the input. Their mean, such as 0.6 for 0.8 and 0.4, cannot be
    // louder than the louder of the two.
    for (std::size_t i = 0; i < mono.size(); ++i) mono[i] = (stereo[2 * i] + stereo[2 * i + 1]) / 2;
    return mono;
}

/// SoX, repeatable, with its first file described as our samples.
std::vector<std::string> sox(const std::vector<std::string>& arguments) {
    // Raw samples have no header, so rate and channel count must be told. SoX applies such options
    // to the file that follows them.
    std::vector<std::string> command{"sox", "-R", "-r", std::to_string(sample_rate), "-c", "1"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return command;
}

}  // namespace

Samples play_abc(const std::string& notation) {
    if (!fs::exists(sound_font)) throw std::runtime_error(std::string("the sound font is missing: ") + sound_font);
    const Workbench bench;
    write_whole(bench.file("tune.abc"), notation);
    std::string said = bench.run({"abc2midi", bench.file("tune.abc"), "-o", bench.file("tune.mid")});
    // The converter's messages are searched as well as its exit code, so a tune with a mere
    // warning is refused with that text as the reason.
    if (contains(said, "Error") || contains(said, "Warning")) throw std::runtime_error(said);

    // Unpacking only the instruments in use is a quarter of the work. The empty -f keeps a user's own set-up out.
    bench.run({"fluidsynth", "-niq", "-f/dev/null", "-osynth.dynamic-sample-loading=1", "-osynth.chorus.active=0",
               "-Traw", "-Ofloat", "-r" + std::to_string(sample_rate), "-F" + bench.file("tune.f32"), sound_font,
               bench.file("tune.mid")});
    Samples sound = to_mono(read_samples(bench.file("tune.f32")));
    drop_silent_tail(sound);
    return sound;
}

Samples synthesise(const std::vector<std::string>& arguments) {
    const Workbench bench;
    // "-n" stands for no input file, as the sound comes from the synth effect. Effects follow the
    // output file, so the caller's arguments go last.
    std::vector<std::string> command = sox({"-n", bench.file("layer.f32"), "synth"});
    command.insert(command.end(), arguments.begin(), arguments.end());
    bench.run(command);
    return read_samples(bench.file("layer.f32"));
}

std::string encode_ogg(const Samples& sound) {
    const Workbench bench;
    write_whole(bench.file("sound.f32"), {reinterpret_cast<const char*>(sound.data()), sound.size() * sizeof(float)});
    // "-C" stands before the output file and so sets the compression of the Ogg file.
    bench.run(sox({bench.file("sound.f32"), "-C", "5", bench.file("sound.ogg")}));
    return read_whole(bench.file("sound.ogg"));
}

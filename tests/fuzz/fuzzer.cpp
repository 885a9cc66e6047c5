// The program that scripts/fuzz runs. libFuzzer supplies main(), and leaves arguments that begin with "--" alone:
//     --target=NAME         the target to run
//     --write-seeds=FOLDER  only write that target's corpus there, a file for each input
//     --show=FILE           only print that file as corpus text
#include "tests/fuzz/corpus.h"
#include "tests/fuzz/targets.h"

#include <fstream>
#include <iterator>

namespace wyn::fuzz {
namespace {

const Target* chosen_target = nullptr;

// Empty when the option is not given.
std::string option(std::span<char*> arguments, std::string_view opening) {
    for (const std::string_view argument : arguments)
        if (argument.starts_with(opening)) return std::string{argument.substr(opening.size())};
    return {};
}

[[noreturn]] void show(const std::string& path) {
    std::ifstream file{path, std::ios::binary};
    std::fputs(corpus_text(std::string{std::istreambuf_iterator{file}, {}}).c_str(), stdout);
    std::exit(EXIT_SUCCESS);
}

[[noreturn]] void write_seeds(const std::string& folder) {
    int number = 0;
    for (const CorpusEntry& entry : corpus_of(chosen_target->name))
        std::ofstream{folder + "/seed-" + std::to_string(++number), std::ios::binary} << entry.input;
    std::exit(EXIT_SUCCESS);
}

void read_arguments(std::span<char*> arguments) {
    if (const std::string path = option(arguments, "--show="); !path.empty()) show(path);
    for (const Target& target : targets)
        if (target.name == option(arguments, "--target=")) chosen_target = &target;
    if (chosen_target == nullptr) {
        std::fputs("--target names none of tests/fuzz/targets.h\n", stderr);
        std::exit(EXIT_FAILURE);
    }
    if (const std::string folder = option(arguments, "--write-seeds="); !folder.empty()) write_seeds(folder);
}

} // namespace
} // namespace wyn::fuzz

extern "C" int LLVMFuzzerInitialize(const int* count, char*** arguments) {
    wyn::fuzz::read_arguments({*arguments, wyn::as_size(*count)});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    wyn::fuzz::chosen_target->run({data, size});
    return 0;
}

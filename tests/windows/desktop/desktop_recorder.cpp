// Stands in for the HTML Help viewer and the keystroke library, and notes their calls in calls.log.
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

template <class... Values>
void note(const char* format, Values... values) {
    FILE* log = std::fopen("calls.log", "ab");
    std::fprintf(log, format, values...);
    std::fclose(log);
}

struct KeywordLink {
    int32_t size, reserved;
    const char* keywords;
};

} // namespace

extern "C" __declspec(dllexport) void* HtmlHelpA(void*, const char* file, uint32_t command, const void* data) {
    constexpr uint32_t keyword_lookup = 13;
    const char* text =
        command == keyword_lookup ? static_cast<const KeywordLink*>(data)->keywords : static_cast<const char*>(data);
    const char* last_folder = std::strrchr(file, '\\');
    note("%s %u %s;", last_folder ? last_folder + 1 : file, command, text ? text : "-");
    return nullptr;
}

extern "C" __declspec(dllexport) int32_t kx4pbk(int32_t mode, int32_t key, int16_t* pending_key, int16_t*, int16_t*,
                                                int16_t*, int16_t*, int16_t*, int16_t*, const char* panel) {
    constexpr int32_t playing_back = 3;
    constexpr int16_t escape = 27;
    note("%d %d %.8s;", mode, key, panel);
    if (mode == playing_back) *pending_key = escape;
    return 0;
}

// Choosing what an image field shows: a picture, sound or video file, or a hosted control.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wyn::editor {

// For the current item.
void choose_image_file();
// From the registered controls. Answers the file's name, a comma and the control's name.
std::optional<std::string> choose_hosted_control();
// Tells the user when programs will not find files there.
void check_directory_on_path(std::string_view directory);

} // namespace wyn::editor

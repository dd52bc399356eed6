#pragma once

#include <string>
#include <string_view>

namespace GameCore::LocalizatorExtention {

/// `str` looked up as a key in the LocalizationManager at "Data/LocalizationManager"; the English
/// failure text when there is no such asset.
[[nodiscard]] std::string localized(std::string_view str, bool debug = false);

} // namespace GameCore::LocalizatorExtention

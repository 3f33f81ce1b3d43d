/// Asks the device whether one of the maker's applications is installed, for the house ads and the cross-promotion.
#pragma once

#include <string_view>

namespace q7::PackageUtils {

/// False when it is not installed, and also when the device cannot tell or the id is not a package id.
bool CheckInstalled(std::string_view package);

}  // namespace q7::PackageUtils

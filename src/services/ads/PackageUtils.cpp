#include "services/ads/PackageUtils.h"

#include "engine/platform/Addresses.h"
#include "engine/platform/Platform.h"

namespace q7 {

bool PackageUtils::CheckInstalled(std::string_view package) {
    // The id comes from a downloaded list: only a well-formed one reaches the device.
    return IsPackageId(package) && Platform::ThisDevice().IsAppInstalled(package);
}

}  // namespace q7

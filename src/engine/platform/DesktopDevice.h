/// A Linux desktop: addresses go to the browser, and an application is installed if it has a desktop entry.
#pragma once

#include "engine/platform/Platform.h"

namespace q7 {

class DesktopDevice final : public Device {
public:
    /// The id is drawn at random on the first start and kept in `files`.
    explicit DesktopDevice(FileStore& files);

    std::string Id() const override { return m_Id; }
    void OpenAddress(std::string_view address) override;
    bool IsAppInstalled(std::string_view package) const override;
    void LaunchApp(std::string_view package) override;

private:
    std::string m_Id;
};

}  // namespace q7

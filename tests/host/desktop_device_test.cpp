/*
 * Checks the facts a DesktopDevice reports for each kind it can pose as, and which addresses it
 * passes on to the opener it was given. The opener here only records, so the tests open nothing on
 * the machine.
 */
#include "host/desktop_device.h"

#include <gmock/gmock.h>

namespace brimlo {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

TEST(DesktopDevice, TheThreeDevicesCanBeToldApartByTheirFacts) {
    const DeviceFacts android = DesktopDevice({.kind = DeviceKind::Android}).facts();
    const DeviceFacts ios = DesktopDevice({.kind = DeviceKind::Ios, .language = "de"}).facts();
    const DeviceFacts desktop = DesktopDevice().facts();

    EXPECT_THAT(android.manufacturer, HasSubstr("Android"));
    EXPECT_THAT(ios.manufacturer, HasSubstr("iOS"));
    EXPECT_THAT(desktop.manufacturer, Not(ContainsRegex("Android|iOS|Mac")));
    EXPECT_EQ(ios.osCode(), "IOS");
    EXPECT_EQ(ios.language, "de");
    // Only the start is fixed, since the default language may differ between machines: both "en"
    // and "en-GB" would match.
    EXPECT_THAT(desktop.language, ContainsRegex("^[a-z][a-z]"));
}

TEST(DesktopDevice, OpensOnlyWebAndStoreAddresses) {
    std::vector<std::string> opened;
    DesktopDevice device({}, [&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    // The capitals in HTTPS show that the scheme is matched without regard to case.
    const std::vector<std::string> allowed{"http://example.org", "HTTPS://example.org/a?b=c:d",
                                           "market://details?id=a.b", "itms-apps://example.org/id1"};
    for (const std::string& url : allowed)
        EXPECT_TRUE(device.openUrl(url)) << url;
    for (const char* url : {"", "file:///etc/passwd", "javascript:alert(1)", "/bin/sh", "--help", "httpx://a",
                            " http://a", "http://a\nb", "example.org/http://a"})
        EXPECT_FALSE(device.openUrl(url)) << url;
    // Equal lists mean that the allowed addresses arrived unchanged and in order, and that no
    // refused one reached the opener.
    EXPECT_EQ(opened, allowed);
}

} // namespace
} // namespace brimlo

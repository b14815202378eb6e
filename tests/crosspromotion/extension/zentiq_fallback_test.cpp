/*
 * Checks the Zentiq that answers by itself, with no native extension behind it, and the lookup of
 * the hardware address that serves as its unique id. The Zentiq tests open a TestRun first and
 * then reach the single instance through Zentiq::service(). Dispose ends that instance, and the
 * next call of service() makes another. The HardwareAddress tests need no run: they lay out a
 * folder of made-up interfaces and pass its path in.
 */
#include "crosspromotion/extension/hardware_address.h"
#include "crosspromotion/extension/zentiq.h"
#include "support/test_run.h"

#include <gtest/gtest.h>

namespace brimlo {
namespace {

TEST(ZentiqFallback, KeepsOneInstanceUntilDisposed) {
    TestRun run;
    Zentiq& first = Zentiq::service();
    EXPECT_EQ(&Zentiq::service(), &first);
    Zentiq::init("a key");
    EXPECT_EQ(&Zentiq::service(), &first);
    EXPECT_EQ(first.contextId(), "com.zentiq.Plugin");

    // Whether the next instance has a different address is left unchecked, since memory can be
    // handed out again.
    first.dispose();
    const Zentiq& second = Zentiq::service();
    EXPECT_EQ(second.contextId(), "com.zentiq.Plugin");
    EXPECT_EQ(&Zentiq::service(), &second);
}

TEST(ZentiqFallback, RefusesConstructionFromOutsideWithItsOwnMessage) {
    TestRun run;
    const auto construct = [] { Zentiq outside; };
    const std::string message =
        "The extension has already been created. Use ExtensionClass.service to access "
        "the functionality of the class";
    EXPECT_THROW(
        {
            try {
                construct();
            } catch (const std::logic_error& error) {
                EXPECT_EQ(error.what(), message);
                // Thrown on after its text is checked, so that EXPECT_THROW still sees the type.
                throw;
            }
        },
        std::logic_error);
    // The refusal must be the same with an instance in place as without one.
    Zentiq::service();
    EXPECT_THROW(construct(), std::logic_error);
}

TEST(ZentiqFallback, AnswersEveryQueryItself) {
    TestRun run;
    EXPECT_TRUE(Zentiq::isSupported());
    const Zentiq& zentiq = Zentiq::service();
    EXPECT_EQ(zentiq.version(), "1");
    EXPECT_EQ(zentiq.nativeVersion(), "0");
    EXPECT_EQ(zentiq.implementation(), "default");
    // Both sides read the machine the test runs on, so this holds even where the address is empty.
    EXPECT_EQ(zentiq.uniqueId(), firstHardwareAddress());
}

TEST(ZentiqFallback, PassesEventsToItsListenersWithoutAnyExtension) {
    TestRun run;
    Zentiq& zentiq = Zentiq::service();
    Owner owner;
    std::optional<std::string> heard;
    zentiq.addEventListener(PackageManagerEvent::PACKAGE_REMOVED,
                            {&owner, [&](PackageManagerEvent& event) { heard = event.packageName; }});
    // Sending a clone also proves that clone() keeps the package name.
    zentiq.dispatch(PackageManagerEvent(PackageManagerEvent::PACKAGE_REMOVED, "pkg.two").clone());
    EXPECT_EQ(heard, "pkg.two");
}

TEST(HardwareAddress, IsTheFirstInterfaceByNameThatNamesHardware) {
    TempDir interfaces;
    // In name order eth0 is blank and lo is all zeros, so wlan0 is the first that counts. The line
    // break after its address is dropped.
    interfaces.write("lo/address", "00:00:00:00:00:00\n");
    interfaces.write("eth0/address", "\n");
    interfaces.write("wlan0/address", "3c:22:fb:10:aa:07\n");
    interfaces.write("wlan1/address", "3c:22:fb:10:aa:08\n");
    EXPECT_EQ(firstHardwareAddress(interfaces.path()), "3c:22:fb:10:aa:07");
}

TEST(HardwareAddress, IsEmptyWhereNoInterfaceHasOne) {
    TempDir interfaces;
    interfaces.write("lo/address", "00:00:00:00:00:00\n");
    interfaces.write("tun0/address", "");
    // An interface folder without an address file is passed over, and a missing parent folder
    // gives an empty string, not an exception.
    std::filesystem::create_directories(interfaces.path() / "sit0");
    EXPECT_EQ(firstHardwareAddress(interfaces.path()), "");
    EXPECT_EQ(firstHardwareAddress(interfaces.path() / "missing"), "");
}

} // namespace
} // namespace brimlo
